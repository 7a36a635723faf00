// Q12Prize: nine fruit cells on eight lines and a covered bonus column beside them. After the reels stop, a whole grid
// uncovers the bonus cells one by one from the middle, each match raising its multiplier; a winning row uncovers its
// own bonus cell, which pays five times when it matches.
#pragma once

#include "games/slots/Q12Prize/Rules.h"
#include "games/slots/classic/ClassicSlot.h"
#include "slot/kit/ClipSteps.h"

namespace gh::q12prize {

GH_ENUM(Q12Prize_Song, Q12Prize_BG);
GH_ENUM(Q12Prize_Sound, None, Q12Prize_AllSameBonus_x2, Q12Prize_AllSameBonus_x3, Q12Prize_AllSameBonus_x5,
        Q12Prize_BingoAllSame, Q12Prize_BingoLine, Q12Prize_BingoNormal, Q12Prize_BonusReel, Q12Prize_CoverClose,
        Q12Prize_CoverOpen, Q12Prize_magic, Q12Prize_MegaWin, Q12Prize_Reel_01, Q12Prize_Reel_02, Q12Prize_SpinStop,
        Q12Prize_SpotlightControler);

// The bonus reels' cells, top to bottom, hold the tiers Q11, Q10, Q12.
inline constexpr std::array<int, kTiers> kTierCell{1, 0, 2};

class Q12Prize_QvGM_Test : public classic::ClassicSlot {
public:
    Q12Prize_QvGM_Test();

    // --- Wired by the scene ---
    Ref<ReelSet> bonusReels;
    // By tier. Their clips "Open" and "Close" report when the cover has opened or closed; "Shut" and "Gone" are
    // their rests.
    std::array<Ref<Animator>, kTiers> covers;
    ClipSteps coverSteps;
    std::array<Ref<Node>, kTiers> magic;      // the spell over a cover that is about to open
    std::array<ClipSteps, kTiers> magicCast;  // its clip's event: the spell has been cast
    std::array<Ref<Node>, kTiers> gridLeds;   // a tier matched in the whole-grid reveal
    std::array<Ref<Node>, kTiers> lineLeds;   // a row's bonus cell matched
    std::array<Ref<Node>, kTiers> rowFrames;  // round a row whose bonus cell is uncovered
    // In the whole-grid reveal, a cover that turns away shows its cell on gold, and the cell's resting back takes the
    // tier's colour.
    std::array<Ref<Node>, kTiers> goldPanels;
    std::array<Ref<Image>, kTiers> bonusBacks;
    Ref<Node> machineLights;  // the machine's lights, from the start of a whole-grid reveal until its show is closed
    Ref<Node> spotlight;      // over the dedicated panel
    Ref<classic::AwardBoard> payBoard;

    void OnStart() override;
    void 押注變更() override;
    bool CheckBGM() override;
    void PlayBGM();
    std::optional<Tap> NextFeatureTap() const override;

private:
    bool HasResult() const override;
    Board ResultBoard() const override;
    void StartRound() override;
    Outcome Evaluate(const Board& board) override;
    Routine ReelStop() override;
    void OnReelLanded(int reel) override;

    // The lights round the cells: red round the whole grid from the start of its reveal, green round a winning line
    // but on a row that had its bonus cell uncovered. Only cherries and bells play their win animation.
    void LightCell(CellView& view, int cell, bool on);
    // BingoNormal rings for a line win where no row had its bonus cell uncovered, and for every short cherry win; a
    // whole grid rings none.
    AudioTag WinSound() const override;
    Routine ShowScore() override;
    bool Reveals() const;
    Routine GridReveal();
    Routine LineReveal();
    Routine RollBonus(std::vector<int> tiers);
    void CastMagic(int tier);
    Routine MagicCast(std::vector<int> tiers);
    void CelebratAnim_Start(int type, float seconds, double win) override;
    // Automatic play, once a whole grid or a line of three has won, ends the show on its own clock, which began before
    // the count-up.
    bool HoldsOnStateClockAlone() const override;
    // A press closes the show under automatic play once a whole grid or a line of three has won, and without it when
    // the show waits for a press after a reveal; otherwise it only ends the show, whose lights stay.
    bool SkipClosesShow() const override;
    void 關閉中獎動畫() override;

    // A bonus cell plays the win animation of cherries and bells alone: of a whole grid of them, on each tier the
    // reveal lit; of a line of three of them, on each row's bonus cell that matched.
    void PulseBonusCells(bool on);
    // Everything the reveals lit goes out: lights, spells, frames, gold panels and the bonus cells' animations.
    void CloseCovers();
    // Until each has opened, or closed: its clip says so.
    Routine MoveCovers(std::vector<int> tiers, bool open);
    Routine BeforeSpin() override;
    void RefreshPays();

    std::array<int, kTiers> bonus_{};
    Scoring scoring_;
    bool waitingForPress_ = false;
    // Once a whole grid or a line of three has won in this scene, automatic play closes each round's win show.
    bool bonusAutoCheck_ = false;
    // Cleared as a reveal starts, and set again only once the player has ended a show with a press: until then each
    // show without automatic play waits for one, a show without a reveal too.
    bool bonusNextStepCheck_ = true;
};

}  // namespace gh::q12prize
