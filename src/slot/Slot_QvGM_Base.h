// The manager of a slot: it takes the spin button's tap, sends the bet, waits for the result and ticks the states,
// and it has the steps of a round that all slots share. Most games derive from the kit's SlotGame instead.
#pragma once

#include <memory>
#include <vector>

#include "core/PlayProbe.h"
#include "slot/QvGM_Base.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/State.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/panel/BetController.h"

namespace gh {

// The game as its spin button sees it.
class SlotInterface {
public:
    // The button was tapped.
    virtual void 點擊命令() = 0;
    virtual void ReelRoll() = 0;
    // Stops the reels at once.
    virtual void QuickResult() = 0;

protected:
    ~SlotInterface() = default;
};

// The base of a game's reel controller.
class SlotController : public Component {};

// When the states are ticked. With both, a state's clock runs twice as fast as the wall clock.
enum class Tick { Frame, FixedStep, Both };

class Slot_QvGM_Base : public QvGM_Base, public SlotInterface, public PlayProbe {
public:
    // Step times in seconds.
    static constexpr const auto& 步驟時間單位 = PLGameData::StepTimeUnite;

    // The spin buttons: right hand, left hand, portrait. A game with fewer falls back to the first.
    std::vector<Ref<BetController>> BetControllerKind;
    Ref<BetController> mBetController;  // the one in use
    Ref<Slot_ArtWinController> mBigWinArtController;
    std::unique_ptr<StateManager> _S;
    double LocalTotalWin = 0;  // the spin's win as worked out here
    double SeverTotalWin = 0;  // and as the server sent it
    Tick tick = Tick::Frame;

    // A subclass that overrides one of these calls it first.
    void OnStart() override;
    void OnFrame() override;
    void OnFixedStep() override;

    // Asks for a spin in the idle state.
    void 點擊命令() override;
    void ReelRoll() override {}
    void QuickResult() override {}

    // --- Asking for a spin ---

    bool CheckBetCredit() const { return Room().確認押注金額(); }
    // The start signal. While a bet is out or a result is waiting, it does nothing.
    virtual void 發出開始訊號();
    // Empties the cell map, sends the bet and waits for the result; it never times out and never sends again.
    virtual Routine WaitServer();
    // The bet unit on each played line, and 0 on the others.
    static std::vector<double> LineBets();

    // --- The steps of a round ---

    virtual void SetBetController();
    // True if auto play goes on; otherwise ends it and frees the panel.
    virtual bool CheckAutoContinue();
    // The reels are about to start.
    virtual void RollStart();
    // Counts an auto spin and takes the bet off the shown credit, unless the spin is free.
    virtual void 局數計數();
    virtual double CreditDeducten();
    // Closes the win show.
    virtual void 關閉中獎動畫();
    // Makes sure that the right song plays, and tells whether it had to start one.
    virtual bool CheckBGM() { return false; }
    // Compares the two wins to four decimals. The server's holds; a difference is only logged.
    bool CheckWinCredit();
    // Logs the two wins, and returns false.
    bool ReportWinMismatch() const;
    // One step of counting the shown win up. True once it, and the shown credit, have their final values.
    virtual bool CheckArtWinCredit(bool End, double SlowTime = 1);
    // Both hold the current state until its NextStep, and lock or free the exit.
    virtual void FreeRunStart();
    virtual void FreeRunEnd();

    // For test scenes.
    virtual void TestA() { LogDebug("QvGM_Base_TestA"); }
    void TestB() { LogDebug("QvGM_Base_TestB"); }
    // Hands over to the jackpot show if one was won and the round shows it (`ShowsJackpot`), else to the idle state.
    void EndRound();

    bool IsAtRest() const override;
    int PaidRounds() const override { return paidRounds_; }
    std::optional<Tap> NextStakeTap() const override;
    std::optional<Tap> NextFeatureTap() const override;
    double ShownCredit() const override;
    double ServerWin() const override { return SeverTotalWin; }
    double LocalWin() const override { return LocalTotalWin; }

protected:
    // By default the bet per line. Override it to send a level, an extra bet or a purchase.
    virtual void SendBet();
    // By default, when the cell map holds 15 cells.
    virtual bool HasResult() const;
    // The round that ends hands over to the jackpot show: by default whenever a jackpot kind was sent.
    virtual bool ShowsJackpot() const;
    virtual void TickStates(float dt);
    // No round is running or asked for, and the spin button is live.
    virtual bool IsIdle() const;
    // The next spin costs nothing: a free game or a respin is owed.
    virtual bool NextSpinIsFree() const;
    std::optional<Tap> SpinButtonTap() const;
    // Holds the idle state until its NextStep, with the spin button not taken.
    void HoldIdleState();
    // The paid spin's hold on the exit ends before the game is idle again: for the last round of a feature whose end
    // lets the player leave while it is still shown.
    void EndRoundHold();

private:
    void 初始化();
    void HoldExitWhileRoundIsOut();

    int paidRounds_ = 0;
    bool roundOut_ = false;  // a paid spin has been asked for, and the game has not been idle since
    bool exitHeld_ = false;
};

}  // namespace gh
