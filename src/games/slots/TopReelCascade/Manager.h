// The manager of both games. The server sends a whole cascade at once; it is worked out before the reels move, and
// shown step by step after they have landed. Manager.cpp has the bet and the roll, WinShow.cpp the steps, and
// FreeGame.cpp the free game's panels.
#pragma once

#include "games/slots/TopReelCascade/MagnificationController.h"
#include "games/slots/TopReelCascade/Scenery.h"
#include "games/slots/TopReelCascade/Window.h"
#include "hall/panels/InformationPanelCtrl.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/Cascade.h"
#include "slot/kit/DailyOpening.h"
#include "slot/kit/PurchaseGame.h"

namespace gh::top_reel_cascade {

// The board the reels open on, drawn as the spinning reels draw their symbols (Window::RandomPasser): from the bottom
// up, so that a symbol started at a row is at most as tall as the rows from the top down to it.
Board DrawnFirstBoard(const Edition& edition);

class CascadeGame : public PurchaseGame {
public:
    explicit CascadeGame(const Edition& game);

    const Edition& edition;

    // --- Wired by BuildCascadeScene ---
    Ref<Window> window;
    Ref<StepScore> bingoScoreManager;
    Ref<MagnificationController> magnificationController;
    Ref<Scenery> scenery;
    Ref<Animator> mascot;
    Ref<BuyPanel> buyPanel;
    Ref<Node> Fireworks;     // covers the screen between a purchase and its spin
    Ref<Node> Panel_Effect;  // glows during a bought game
    Ref<Button> CloseCelebrate_Button;
    Ref<InformationPanelCtrl> information;
    Ref<DailyOpening> opening;

    // --- The round ---
    std::vector<GameResult> steps;
    int BingoTime_Now = 0;  // the step on screen

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    Routine WaitServer() override;
    void RollStart() override;
    void ReelRoll() override;
    bool CheckArtWinCredit(bool End, double SlowTime) override;
    std::optional<Tap> NextFeatureTap() const override;

    // The buy panel was confirmed.
    void StartIndepGame();
    // The reels were tapped: that stops or skips, but never stakes.
    void TouchReels();
    // Once the screen has turned.
    void HVSwitch(Orientation orientation);

protected:
    // --- Where the two games differ ---

    // Sounds and moves the boosters, and has each Shoot_LightBolt.
    virtual Routine PlayBoosters(Cells boosters, bool inWin) = 0;
    virtual void OnStepLit() {}
    // The panel of a free game's start, or of more free spins, opens.
    virtual void OnStartPanelOpened() { mascot->Play("Win"); }
    // A winning step's new boosters are about to count.
    virtual void OnBoostersCount() {}
    // The first panel of a free game closes; the panel of more free spins closes.
    virtual void OnFreeGameOpened() {}
    virtual void OnFreeGameExtended() {}
    virtual void OnFreeGameClosed(bool /*bought*/) {}

    void Shoot_LightBolt(int cell, bool inWin);
    // What the panel of a free game's start, or of more spins, shows.
    int SpinsWon() const;
    // The celebration that closed the last free game is still on.
    bool ClosingCelebrationRuns() const { return closingCelebration_.IsRunning(); }
    // With Edition::boughtGameEndsWithItsClosing: the closing show of a bought game has begun, and its glow not yet
    // faded.
    bool ClosesABoughtGame() const { return closingBought_; }
    // The board shows no multiplier of 1.
    static int OnBoard(int multiplier) { return multiplier > 1 ? multiplier : 0; }

    // Set, it ends the show before its next step, on the last board.
    bool IsBingoArtSkip = false;
    // With it, the tap that set it came while the reels were turning.
    bool SkippedInTheRoll = false;
    // What the board shows when this spin is over: in a free game the free game's value, otherwise the last step's.
    int lastMultiplier = 0;

    // --- The kit's hooks ---
    void ShowFirstBoard() override;
    void ReConnect() override;
    void OnIdle() override {}
    Routine BeforeSpin() override;
    Routine OpenFreeGame() override;
    Routine ShowRetrigger() override;
    bool HoldsSpins() const override;
    bool HasResult() const override;
    Board ResultBoard() const override;
    Outcome Evaluate(const Board& board) override;
    void PaintCell(CellView& view, int cell) override;
    void OnReelLanded(int) override {}
    bool ReelsAtRest() const override;
    Routine ShowScore() override;
    void SkipShow() override {}
    void LocalUpdate() override;

private:
    Routine PurchaseShow();
    double FeatureWin() const;

    Routine BingoAnim();
    Routine ShowBoostersWithoutWin(const GameResult& step);
    Routine ShowWinningStep(int index);
    Routine LightWinners(int index);
    Routine ChangeFrames(int index);
    Routine ApplyMultiplier(int index);
    std::array<Piece, kColumns + 1> FakesAfter(int index) const;
    Routine Celebration(double win);

    Routine ScatterHitAnim();
    Routine OpenStartPanel(BannerText text, AudioTag sound);
    Routine EndFreeGame();
    Routine HoldSettlement(float seconds);

    RoutineHandle closingCelebration_;  // with Edition::spinsUnderClosingCelebration, until the next spin
    bool closingBought_ = false;        // with Edition::boughtGameEndsWithItsClosing, until the glow's fade
    bool settlementRate_ = false;       // the display of money the closing panel's amounts were last written in
};

}  // namespace gh::top_reel_cascade
