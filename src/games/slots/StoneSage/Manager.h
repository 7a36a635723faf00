// StoneSage: fifty lines on a 5x5 window, peaches with values, monkeys that take them, a respin in which the red
// monkey collects and climbs, free games and an extra bet. The round is the heist family's; here is where this game
// differs.
#pragma once

#include "games/slots/StoneSage/Respin.h"
#include "games/slots/StoneSage/Rules.h"
#include "games/slots/heist/HeistGame.h"
#include "hall/panels/InformationPanelCtrl.h"

namespace gh::stone_sage {

class StoneSage_QvGM : public heist::HeistGame {
public:
    StoneSage_QvGM();

    void OnStart() override;
    double CreditDeducten() override;

    // The monkey that sits beside the reels until the monkeys go for the peaches.
    Ref<Node> idleSS;
    // Of the puff of smoke in which the idle monkey comes and goes: on a tall upright screen it grows with the monkey.
    float idleSmokeScale = 1;
    // The pages that greet the player as the scene opens; the opening film follows them.
    Ref<InformationPanelCtrl> information;
    // The black cover, the full figure and the ingots of a respin and of a steal.
    Ref<StoneSage_Respin> respinCtrl;

    bool IsAtRest() const override;
    std::optional<Tap> NextFeatureTap() const override;

private:
    const heist::Cast& TheCast() const override { return kCast; }
    // The window opens on symbols drawn at random from every symbol, whatever result the store still holds.
    void ShowFirstBoard() override { reels->ShowRandom(); }
    HeistAward Judge(const Board& board, const std::vector<double>& values) const override;
    int StepsSent() const override { return Round().RightRollActor; }
    std::vector<double> ValuesSent() const override { return Round().JPGameInfo; }
    // The red monkey's collections are left out of the calculator's total; the blue monkeys' are in it.
    double Uncovered(const HeistAward& award) const override { return award.red.amount; }
    void RespinOver() override { Round().RightRollActor = 0; }
    // The seat's store keeps the respin's boards and its whole award, but none of the peaches' values.
    std::optional<double> StoredRespinWin() const override { return Round().JpBonusPoint; }

    // Once the screen has turned.
    void PlaceEnergyBar(Orientation orientation);
    void ThievesOut() override;
    void ThievesBack() override;
    // A peach opens on its plate and runs its value down; its ingots follow a moment later.
    void GiveValue(const heist::Strongroom& strongroom, bool withRed) override;
    void PlayPeach(int cell);
    void OnPose(int cell, const std::string& clip) override;
    // The red monkey one row higher carries on its take in the colour it had.
    void ClimbRed() override;
    void RedRises(int cell) override;
    // A jump or a red eat: the big monkey over the red background; any other pose its own picture at the cell's size.
    void DressPose(int cell, const std::string& clip);
    std::string PosePicture(int cell, const std::string& clip) const;
    void Fog(Node& parent, Vec2 at, bool sounds = true, float scale = 1);

    // The testers' mixed panel, when there is one, may switch the extra bet for this spin.
    Routine WaitServer() override;
    void SendBet() override;
    bool Anticipates(int reel) const override;
    // A respin spin draws its symbols in their respin pictures, the red monkey's cell its background alone.
    bool RespinPictures() const { return Round().RightRollActor >= 1 && Place().IsRespinSpin(); }
    void PaintCell(CellView& view, int cell) override;
    Routine ReelStop() override;
    void QuickResult() override;
    void StopAllReels();
    void ReelRoll() override;
    void StartRound() override;
    void RollStart() override;
    void OnReelLanded(int reel) override;

    // --- Its shows, where they differ from the heist round's ---

    Routine ShowScore() override;
    Routine ShowTriggerSpin();
    Routine BeforeSpin() override;
    void ShowLinesAndScatters() override;
    void ShowScatters();
    void ShowRespinStartLines() override;
    void ShowRespinStartScatters() override;
    AudioTag WinSound() const override;
    void OnCounted() override;
    void ShowRoundWin(double amount, bool coins);
    // The round's win goes out with a fade, not at once.
    void HideRoundWin();
    void PlayCue(const AudioTag& sound) override;
    void PlayStealCues(bool withRed) override;
    Routine OpenStrongrooms(bool withRed) override;
    Routine RespinOpening() override;
    Routine RespinClosing() override;
    void CelebratAnim_Start(int type, float seconds, double win) override;

    // --- The free game ---

    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    Routine ShowFeatures() override;
    Routine ShowSettlement() override;
    Routine Celebrate() override;

    void AddRollingValues();
    // The free game's backdrop, reel frame and box of spins left stand from its start panel until the end panel goes.
    bool FreeSceneryUp(const FreeGameTracker& game) const { return game.bonusTime && !freeSceneryDown_; }
    void LocalUpdate() override;
    // The start panel opens with a burst of sparks.
    void StartPanelBoom();
    // Two seconds into the end panel the soldier comes on beside its totals, in a shower of sparkles.
    void SoldierOnPosition();

    std::vector<std::vector<Ref<Text>>> rollingValues_;  // by reel, then by rolling picture
    Ref<Node> coinBurst_;
    Ref<Node> roundWin_;
    bool roundWinGoing_ = false;    // fading out
    Cells held_;                    // the cells that hold their symbols while the reels roll
    double redCollected_ = 0;       // by the red monkey over the respin's spins so far
    bool freeGameOpened_ = false;   // by the spin that won it, before its end
    float vibrationLead_ = 0;       // seconds that the next celebration's vibration runs before its own time
    bool freeSceneryDown_ = false;  // as the end panel goes out, a second before the free game is over
    Ref<Image> reelFrame_;
    // Free spins left as the spin was asked for: they stand through the spin, whatever its result says.
    int spinsLeftAtStart_ = 0;
};

void BuildScene(Node& scene);

}  // namespace gh::stone_sage
