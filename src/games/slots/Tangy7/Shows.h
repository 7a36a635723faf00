// Tangy7's panel and award art: the pots, the win and free-game boxes, the banners, the marks that red 7s and fruit
// carry, the red-7 change, the awards with their pots, the scatter award and the hold of the celebration.
#pragma once

#include "games/slots/Tangy7/Rules.h"
#include "games/slots/Tangy7/Sounds.h"
#include "slot/kit/WinShow.h"

namespace gh {
class Slot_ArtWinController;
class Text;
}  // namespace gh

namespace gh::tangy7 {

// Cells drawn at half strength: through the respins, and behind the awards' art.
inline constexpr CellDimming kHalfStrength{.picture = Gray(1, 0.5f), .label = Gray(1, 0.5f)};

// The panel's slot of the free games' opening, and which of its openings a number of free games plays: 1, 2 and 3 for
// 5, 7 and 10 games, 0 for any other.
inline constexpr int kFreeStartSlot = 3;
// The panel's slot of the respins' award banner.
inline constexpr int kRespinAwardSlot = 14;
// The panel's slot of the burst that comes with the free games' closing.
inline constexpr int kFreeEndBurstSlot = 15;
int FreeStartVariant(int total);

class Tangy7_PanelControl : public Component {
public:
    static constexpr int kSlots = 18;

    static Tangy7_PanelControl& AddTo(Node& stage, Vec2 window);

    std::vector<Ref<Text>> pot_Text;
    std::vector<Ref<Text>> payOut;  // a pot's payout, on its banner
    Ref<Node> Win;
    Ref<Text> win_Text;
    Ref<Node> free;
    Ref<Text> free_Text;
    Ref<Text> FreeScore;
    std::vector<Ref<Node>> GOskeletons;
    Ref<Node> freeScenery;
    Ref<Image> frame;

    void Play(int slot, const std::string& animation, bool loop = false, bool shown = true);
    void Hide(int slot) { GOskeletons.at(slot)->SetActive(false); }
    bool Shown(int slot) const { return GOskeletons.at(slot)->ActiveSelf(); }
    void FreeLook(bool on);
    void OnFixedStep() override;

private:
    void Build(Node& stage, Vec2 window);
    std::vector<Ref<Text>> captions_;
};

// The round on show, as the art reads it.
struct RoundOnShow {
    Board symbols;  // final
    Board page;     // the first page, empty without one
    Board marks;
    std::vector<SymbolAward> awards;
    Cells scatters;
    Red7Change change;
    bool respin = false;
    bool bonusTime = false;
};

class Tangy7_BingoArtControl : public Component {
public:
    static Tangy7_BingoArtControl& AddTo(Node& parent, ReelSet& reels, WinShow& lines, Tangy7_PanelControl& panel,
                                         Slot_ArtWinController& celebration, Tangy7_MusicMessage& music);

    RoundOnShow round;
    bool bingoAnimPlay = false;
    bool AwardEnd = false;
    bool Multiple = false;  // the round's first pot has been shown
    std::function<void()> checkBgm;

    void Appear(int cell);
    // The red 7 art over the cell is showing: a red 7 that lands there again makes no landing sound.
    bool ChackActRed7(int cell) const { return redFront_.at(cell); }
    void Still();
    void ChangeToRed7();
    void AwardAnimationStart();
    void RespinAwards(bool run);
    RoutineHandle FreeGameStart();
    RoutineHandle FreeGameEnd();
    void CelebrateAnimation_Start(int rank, float second, double winScore);
    void IIingo();
    // The scatters' art of the last spin goes as the next one starts.
    void ClearScatters();
    // Every cell at half strength and its front cleared, for the awards' art to stand out.
    void BBingo();

    // The cell's art is drawn over the other cells' (its own drawing order).
    bool Raised(int cell) const;
    // Every cell's art back in line with the others', as each spin starts.
    void ResetSlotInformationB();

    // The front of a cell: a red 7 over the window, and the mark that it or a fruit carries.
    static void PaintFront(CellView& front, int symbol, int mark);

private:
    Routine AwardAnimation();
    Routine Pot(int cell, int pot);
    Routine LoopRed7(int cell, double after);
    void Raise(int cell, bool on);
    void KeepScatter(int cell);
    void Finish();

    Ref<ReelSet> reels_;
    Ref<WinShow> lines_;
    Ref<Tangy7_PanelControl> panel_;
    Ref<Slot_ArtWinController> celebration_;
    Tangy7_MusicMessage* music_ = nullptr;
    std::array<bool, kCells> redFront_{};
    std::array<bool, kCells> scatterUp_{};  // a scatter's art landed over the cell this spin
};

}  // namespace gh::tangy7
