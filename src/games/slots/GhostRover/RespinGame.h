// The screen of the hold-and-spin game, and its shows: the opening, the respins, the boost wheel, the collection and
// the closing. RespinScene.cpp builds and paints it.
#pragma once

#include "games/slots/GhostRover/RulesRespin.h"
#include "games/slots/GhostRover/Sounds.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SlotGame.h"

namespace gh::ghost_rover {

// The boost wheel's gear: turning slowly at rest, fast while the wheel spins, and slowing as it stops.
constexpr std::string_view kGearIdle = "idle1";
constexpr std::string_view kGearSpins = "idle2";
constexpr std::string_view kGearStops = "idle3";

// The animations of a boost lamp: as the count of wheels comes up, and as its wheel spins.
constexpr std::string_view kBoostSpinStart = "BoostSpinStart";
constexpr std::string_view kBoostSpinRun = "BoostSpinRun";

// The sparks of a tire that wins, or that the boost lights.
void TireParticle(CellView& view);

// A tire left out of the boost, or paid, and its figures, at half their brightness.
inline constexpr CellDimming kTireMask{.picture = Gray(0.5f), .label = Gray(0.5f)};

class GhostRover_RespinGameManager : public Component {
public:
    // Its board stands where the game's reels do.
    static GhostRover_RespinGameManager& AddTo(Node& scene, SlotGame& game, Vec2 at, const ReelLayout& layout);

    double winMoney = 0;  // collected so far
    // The hand that points at the buy button. The opening and the closing board put it away, and only the buy
    // dialog's answer brings it back.
    Ref<Node> FingerTouch;

    // From the tires on the base reels to the closing board.
    Routine Play(GhostRover_RespinGameInfo info);
    // Puts the screen away, whether or not Play came to its end.
    void Close();

    bool IsSpinning() const { return !board_->reels->AtRest(); }
    // The collection outside a free game writes its count into the free game's win text, which stands in for the
    // round's until the game has closed.
    bool ShowsFreeWin() const { return freeWinText_; }
    const GhostRover_RespinGameInfo& Info() const { return info_; }
    void QuickResult();

    void OnFrame() override;

private:
    // The same lamps on both sides of the board.
    struct Counter {
        Ref<Node> root;
        std::vector<Ref<LampRow>> rows;

        void Show(int lit) const;
        void Play(int lamp, std::string_view animation) const;
        // The lamp of the wheel in play flickers until it goes out.
        void Run(int lamp) const;
    };

    // --- RespinScene.cpp ---
    static Counter AddCounter(Node& stage, const char* name, const char* caption, const LampLayout& lamps, float y);
    void BuildWheel(Node& stage, Vec2 window);
    // The frames over the wheel's elements that stand over full columns; none for an empty list.
    void SetAwardFrame(const std::vector<int>& columns) const;
    // The awarded look of the elements over these columns, once the wheel has stopped; none while it spins.
    void AwardMultAnim(const std::vector<int>& columns) const;
    void BgSetting(bool shown);
    void PaintCell(CellView& view, int cell) const;
    // A tire masked or lit again, its multiplier's figure with it.
    void MaskTire(int cell, bool on) const;
    void PaintWheelValue(CellView& view, int value) const;
    CellView& WheelCell(int column) const;
    void MaskWheel(const std::vector<int>& brightColumns) const;
    Routine AddBonusShow(int column, int value, int cell);
    void AddColloctScoreText(double score, bool jackpot);

    // --- RespinGame.cpp ---
    void PlayStopSoon();
    Routine GameProcessing();
    Routine Respin(int index);
    Routine BoostGameProcessing();
    Routine BoostRespin(int index);
    Routine AwardTextProcessing(int index);
    Routine CollectAwardTextProcessing();
    Routine CollectTire(int cell);
    Routine ShowBigAward(BigAward kind, double award, int mult);
    void ShowWinMoney();
    // The free game's win text up, the round's hidden; or the reverse, the round's showing the same count.
    void FreeWinTextCtrl(bool on);
    Routine GameEndProcessing();
    void PopLabel(CellView& view);
    void RespinGameChangeNormalGame() const;
    void FingerTouchState(bool state) const;

    Ref<SlotGame> game_;
    Ref<Node> screen_;
    Ref<HoldBoard> board_;
    Ref<ReelSet> wheel_;
    Ref<Animator> gear_;
    std::vector<Ref<Node>> awardFrames_;  // by column
    std::vector<Ref<Node>> awardedBgs_;   // by column
    std::vector<Ref<Text>> tireMults_;    // by cell: a jackpot tire's multiplier, beside its name
    std::vector<Ref<Image>> tireNames_;   // by cell: a jackpot tire's name
    Ref<Text> collectScore_;
    Ref<Node> collectPlate_;
    Counter spins_;
    Counter boostSpins_;

    GhostRover_RespinGameInfo info_;
    std::vector<Pot> pots_;  // as shown
    bool showsValues_ = false;
    bool skipBigAward_ = false;
    bool freeWinText_ = false;
    bool quietColumns_ = false;              // the board's full columns have sounded already
    std::vector<RoutineHandle> stopSounds_;  // still to sound; a quick stop drops them for one of its own
    music::OncePerFrame landing_;
};

}  // namespace gh::ghost_rover
