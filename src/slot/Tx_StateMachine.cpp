/*
 * Runs one current state through enter, frame and exit calls, and gives states shared helpers for
 * sub-step timing, free-game flags and win checks. The helpers read the game object and the global
 * round and user data.
 */
#include "slot/Tx_StateMachine.h"

#include "base/Numbers.h"

namespace gh::Tritonix {
namespace {

int LoggedShowType(double win) {
    LogInfo("中獎倍率: {}", FormatNumber(CalculateAwardRate(win)));
    return gh::GetAwardShowType(win);
}

}  // namespace

Tx_BaseState::Tx_BaseState(std::string name, Tx_StateMachine& stateMachine, Slot_QvGM_Base& game)
    : name(std::move(name)), stateMachine(stateMachine), mQvGM(game) {}

void Tx_BaseState::Enter() {
    LogInfo("{}", name);
}

void Tx_BaseState::NextStep(float pause) {
    wait = 0;
    waitEnd = pause;
    ++step;
}

void Tx_BaseState::FreeRunStart() {
    mQvGM.關閉中獎動畫();
    Flags().準備完成 = false;
}

void Tx_BaseState::FreeRunEnd() {
    mQvGM.關閉中獎動畫();
    Round().FreeGameAction = false;
    Flags().準備完成 = false;
}

bool Tx_BaseState::CheckWinCredit() const {
    // ReportWinMismatch runs only when the totals differ, and its result then decides whether the
    // check passes.
    return mQvGM.LocalTotalWin == mQvGM.SeverTotalWin || mQvGM.ReportWinMismatch();
}

bool Tx_BaseState::CheckArtWinCredit(bool End) const {
    PLGameData& user = MainUser();
    const double target = CheckFreeGame() ? Round().FreeGameTotalWin : user.GameWinCredit();
    // The jackpot's part is taken off the current credit before it goes into the count.
    return CountUpStep(End, target, CountUpStride(), user.CurCredit() - user.JPWinCredit);
}

int Tx_BaseState::GetAwardShowType() {
    return LoggedShowType(GetWinCredit_OnlySlot());
}

int Tx_BaseState::GetBonusAwardShowType() {
    return LoggedShowType(Round().FreeGameTotalWin);
}

void Tx_StateMachine::ChangeState(std::unique_ptr<Tx_BaseState> newState) {
    if (current_) {
        current_->Exit();
    }
    // The old state has exited but stays alive in left_, since it may be the caller. The new one
    // is already current when its Enter runs, and null leaves the machine idle.
    left_.push_back(std::exchange(current_, std::move(newState)));
    if (current_) {
        current_->Enter();
    }
}

void Tx_StateMachine::OnFrame() {
    // Cleared before the state runs, so a state that replaces itself in UpdateLogic survives until
    // the next frame.
    left_.clear();
    if (current_) {
        current_->UpdateLogic();
    }
}

void Tx_StateMachine::OnLateFrame() {
    if (current_) {
        current_->UpdatePhysics();
    }
}

}  // namespace gh::Tritonix
