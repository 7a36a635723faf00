// DuchessBloom's win presentation: the landing of special symbols, the winning lines, the scatter win, the rose
// award with its multipliers, the change into gold roses, the respin award, the panel's banners and the hold of the
// celebration. It decides no amount and no position: the game hands it the screen and the award records.
#pragma once

#include "games/slots/DuchessBloom/Panel.h"
#include "games/slots/DuchessBloom/Rules.h"
#include "slot/kit/WinShow.h"

namespace gh {
class Slot_ArtWinController;
}

namespace gh::duchess_bloom {

// The screen on show and what it won, as the presentation reads them.
struct ScreenOnShow {
    Board symbols;                 // cells 0 to 14
    std::vector<int> multipliers;  // likewise
    std::vector<Win> wins;
    Cells scatters;
    Roses roses;
    bool respin = false;     // a respin screen is on show
    bool bonusTime = false;  // a free game runs
};

class DuchessBloom_BingoArtControl : public Component {
public:
    static DuchessBloom_BingoArtControl& AddTo(Node& parent, ReelSet& reels, WinShow& lines,
                                               DuchessBloom_PanelControl& panel, Slot_ArtWinController& celebration);

    // Kept up to date by the game before each use.
    ScreenOnShow screen;

    bool bingoAnimPlay = false;  // a presentation step runs
    bool AwardEnd = false;       // the celebration is held

    void AwardAnimationStart(double shownWin);
    void FlowerAwardAnimationStart();
    void GoldFlowerAwardAnimationStart();
    void RespinAwardAnimationStart();
    void PlayTransitions(int index);
    void CelebrateAnimation_Start(int rank, float second, double winScore);

    // As each reel lands, for its cells.
    void Appear(int cell);
    void StillAnimation();
    void StillScatter();
    // As the respin's reels roll again, the roses its award lit stay in place, still looping, until their reels land.
    void HoldRespinRoses();
    void FlowerAwardAnimationWait();
    void GoldFlowerAwardAnimationWait();
    void Allclose();
    // Stops every routine of the presentation, and both flags.
    void AnimationEnd();

    // The look of a rose, gold rose or respin rose in a cell's front view: the picture, and the caption of its
    // multiplier. Plain symbols leave the front empty.
    static void PaintRose(CellView& front, int symbol, int multiplier);
    static void SetCaption(CellView& front, int multiplier, bool looping = false);

private:
    Routine AwardAnimation(double shownWin);
    Routine FlowerAwardAnimation();
    Routine GoldFlowerAwardAnimation();
    Routine RespinAwardAnimation();
    Routine Transition(int index);
    Routine KeepTime(float second);
    Routine DelayScatter(int cell);
    Routine ChangeGold(int cell);

    // A cell of a winning line: its symbol plays its hit in front.
    void PlayHit(int cell);
    // The caption of a counted rose of multiplier 1 through the rose award: a point, not a number.
    static void PointCaption(CellView& front);
    void DimReels(bool dim);
    void ShowFilter(bool on);
    bool Counting(int cell) const { return screen.roses.Counts(cell); }
    int Multiplier(int cell) const;
    // The counted roses, in cell order.
    std::vector<std::array<int, 2>> CountedRoses() const;

    // Cells whose roses the respin's award lit: they stay lit through the respin, and do not land again.
    std::array<bool, kCellsPerScreen> held_{};
    // While the reels roll again, each of those roses stays in its place, in front of the turning reel.
    std::array<Ref<Node>, kCellsPerScreen> heldViews_;

    Ref<ReelSet> reels_;
    Ref<WinShow> lines_;
    Ref<DuchessBloom_PanelControl> panel_;
    Ref<Slot_ArtWinController> celebration_;
};

}  // namespace gh::duchess_bloom
