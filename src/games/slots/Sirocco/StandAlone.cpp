/*
 * Plays spins without the normal game flow, as a small state machine that goes round from reset to
 * roll to score. The states never switch directly: they raise GoRoll, GoScore or GoReset in the
 * shared Data, the transitions read these flags, and the state being left lowers its own.
 * DebugTest carries out the steps on the game itself. The board is drawn on leaving reset, judged
 * on entering roll and shown on entering score.
 */
#include "games/slots/Sirocco/StandAlone.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "engine/Time.h"
#include "games/slots/Sirocco/Manager.h"
#include "slot/kit/ReelSet.h"
#include "slot/kit/WinShow.h"

namespace gh::sirocco {
namespace {

constexpr int kReelCount = 5;

}  // namespace

// ---- The single steps

void DebugTest::TestReelRoll() {
    QvGM->ReelRoll();
}

void DebugTest::TestQuickRoll() {
    QvGM->QuickResult();
}

void DebugTest::TestRadomResult() {
    QvGM->SetRandomResult();
}

void DebugTest::TestPlayWinAni() {
    QvGM->StartRoutine(QvGM->ShowAllWins());
}

void DebugTest::TestStopWinAni() {
    QvGM->AllOff();
}

// Judges the board already in mResult, so the result must be set first. The stake puts one unit on
// each line: a unit of 2 on 20 lines would bet 40. Its line count goes back to 0 once the wins are
// logged.
void DebugTest::TestWinCalculate() {
    Sirocco_QvGM& game = *QvGM;
    const int lines = static_cast<int>(std::ssize(kLines));
    game.stake = {.totalBet = Room().GetBetUnitValue() * lines, .lines = lines, .betUnit = Room().GetBetUnitValue()};
    game.JudgeBoard(game.reels->mResult);
    LogDebug("QvGM.BingoLineInformation.Count: {}", game.outcome.wins.size());
    for (const Win& win : game.outcome.wins) {
        LogDebug("Award {}", SymbolName(win.symbol));
        LogDebug("AwardCount {}", win.count);
        LogDebug("isBingo True");
        LogDebug("AwardLine Line{:02}", win.line);
    }
    game.stake.lines = 0;
}

std::string_view DebugTest::SymbolName(int symbol) {
    static constexpr std::string_view kNames[] = {"None", "Sirocco",  "Princess",    "Carpet",  "SilverCup", "Knife",
                                                  "Ruby", "MoneyBag", "Club",        "Diamond", "Heart",     "Spade",
                                                  "Wild", "LampWild", "RingScatter", "Lamp"};
    // The symbol's number is the index, so the names must stay in the order of the symbols; this
    // checks only how many there are.
    static_assert(std::size(kNames) == Lamp + 1, "a name for each symbol");
    return symbol >= 0 && symbol < std::ssize(kNames) ? kNames[symbol] : "None";
}

// ---- The machine

SiroccoStandAloneGM& SimpleState::GM() const {
    return *StateMachineSystem.GM;
}

DebugTest& SimpleState::Debug() const {
    return *GM().DebugTester;
}

int SimpleState::RespinsLeft() const {
    return GM().SiroccoGM->SiroccoGM_ReSpinInfo.ReSpinLeft;
}

void SimpleStateMachineSystem::AddTransition(SimpleState* from, SimpleState* to, std::function<bool()> condition) {
    TransitionMap[from].push_back({std::move(condition), to});
}

// GM must be set before the first OnStateEnter, since the states reach the game through it.
void SimpleStateMachineSystem::StateMachineInit(SimpleState* state, SiroccoStandAloneGM& gm) {
    GM = &gm;
    CurrentState = state;
    CurrentState->OnStateEnter();
}

void SimpleStateMachineSystem::StateMachineUpdate(float dt) {
    if (CurrentState == nullptr) return;
    // Transitions come first, so a flag raised in OnStateUpdate acts on the next frame, while a
    // state just entered gets its first update in this one.
    CheckStateTransition();
    CurrentState->OnStateUpdate(dt);
}

void SimpleStateMachineSystem::StateMachineOnClick() {
    if (CurrentState != nullptr) CurrentState->OnStateClick();
}

void SimpleStateMachineSystem::CheckStateTransition() {
    const auto found = TransitionMap.find(CurrentState);
    if (found == TransitionMap.end()) return;
    for (const Transition& transition : found->second) {
        // The first condition that holds wins, in the order the transitions were added.
        if (transition.Condition()) return StateTransition(transition.ToState);
    }
}

void SimpleStateMachineSystem::StateTransition(SimpleState* to) {
    if (to == CurrentState) return;
    CurrentState->OnStateExit();
    CurrentState = to;
    CurrentState->OnStateEnter();
}

// ---- Reset

void SimpleReSetState::OnStateEnter() {
    LogDebug("SimpleReSetState Enter");
    Data.GoRoll = false;
    if (Data.SpinTimeLeft == 0 && RespinsLeft() == 0) Data.BetLock = false;
    // Auto is looked at only on entry, so a batch bet while the machine rests here needs a click
    // for its first spin.
    if (Data.IsAuto && (Data.SpinTimeLeft > 0 || RespinsLeft() > 0)) Data.GoRoll = true;
}

void SimpleReSetState::OnStateClick() {
    LogDebug("OnSimpleReSetState Click");
    if (Data.SpinTimeLeft > 0 || RespinsLeft() > 0) Data.GoRoll = true;
}

void SimpleReSetState::OnStateExit() {
    LogDebug("SimpleReSetState Exit");
    Data.GoRoll = false;
    // Draws the next board now, because the roll state judges it as soon as it is entered.
    Debug().TestRadomResult();
}

// ---- Roll

void SimpleRollState::OnStateEnter() {
    LogDebug("SimpleRollState Enter");
    SkipRoll = Data.GoScore = RollIsOver = false;
    Timer = 0;
    RollOverWaitingTime = Data.RollOverWaitingTime;
    Sirocco_ReSpinInfo& respin = GM().SiroccoGM->SiroccoGM_ReSpinInfo;
    // A respin that the ring scatters alone gave is one too: the batch's count never falls below 0.
    if (respin.IsLampSpriteExtend || respin.IsLampSpriteLeft || Data.SpinTimeLeft <= 0) {
        --respin.ReSpinLeft;
    } else {
        --Data.SpinTimeLeft;
    }
    Debug().TestWinCalculate();
    // The reels count their stops only from a running roll, so a quick one is started and stopped at once.
    Debug().TestReelRoll();
    if (Data.IsQuick) Debug().TestQuickRoll();
}

void SimpleRollState::OnStateUpdate(float dt) {
    ReelSet& reels = *GM().SiroccoGM->reels;
    if (!RollIsOver && reels.rollEnd >= kReelCount) {
        reels.rollEnd = 0;
        RollIsOver = true;
    }
    // The timer grows only once all five reels have stopped, beginning with the frame that notices
    // it.
    if (RollIsOver && (Timer += dt) > RollOverWaitingTime) Data.GoScore = true;
}

// The first click while the reels turn stops them quickly and later ones do nothing until they
// stand; a click after that skips the wait.
void SimpleRollState::OnStateClick() {
    LogDebug("OnSimpleRollState Click");
    if (RollIsOver) {
        Data.GoScore = true;
    } else if (!SkipRoll) {
        Debug().TestQuickRoll();
        SkipRoll = true;
    }
}

void SimpleRollState::OnStateExit() {
    LogDebug("SimpleRollState Exit");
    Data.GoScore = false;
}

// ---- Score

void SimpleScoreState::OnStateEnter() {
    LogDebug("SimpleScoreState Enter");
    Timer = 0;
    AnimationOverWaitingTime = Data.AnimationOverWaitTime;
    Data.GoReset = SkipAnimation = false;
    Animating = true;
    Debug().TestPlayWinAni();
}

void SimpleScoreState::OnStateUpdate(float dt) {
    // The show's routine lowers bingoAnimPlay at its end. It must already be raised at the first
    // update, which follows OnStateEnter in the same frame, or the show counts as over.
    if (Animating && !GM().SiroccoGM->winShow->bingoAnimPlay) {
        Animating = false;
        Debug().TestStopWinAni();
    }
    if (!Animating && (Timer += dt) > AnimationOverWaitingTime) Data.GoReset = true;
}

void SimpleScoreState::OnStateClick() {
    LogDebug("OnSimpleScoreState Click");
    // Animating stays true after this click: OnStateUpdate still waits for bingoAnimPlay to drop
    // before the pause begins. Only a click during that pause goes straight on to reset.
    if (!SkipAnimation && Animating) {
        Debug().TestStopWinAni();
        SkipAnimation = true;
    } else if (!Animating) {
        Data.GoReset = true;
    }
}

void SimpleScoreState::OnStateExit() {
    LogDebug("SimpleScoreState Exit");
    Data.GoReset = false;
}

// ---- The harness

void SiroccoStandAloneGM::OnCreate() {
    SMSystem.AddTransition(&ResetState, &RollState, [this] { return Data.GoRoll; });
    SMSystem.AddTransition(&RollState, &ScoreState, [this] { return Data.GoScore; });
    SMSystem.AddTransition(&ScoreState, &ResetState, [this] { return Data.GoReset; });
    // Comes last because it enters the reset state at once, which already reads the game's respin
    // count.
    SMSystem.StateMachineInit(&ResetState, *this);
}

void SiroccoStandAloneGM::OnFrame() {
    SMSystem.StateMachineUpdate(Time::Delta());
}

void SiroccoStandAloneGM::OnClick() {
    SMSystem.StateMachineOnClick();
}

void SiroccoStandAloneGM::Bet10Spin(int times) {
    // One batch at a time: the lock opens again on entering reset with no spins and no respins
    // left.
    if (Data.BetLock) return;
    Data.BetLock = true;
    Data.SpinTimeLeft += times;
}

}  // namespace gh::sirocco
