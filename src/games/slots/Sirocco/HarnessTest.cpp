// A stand-alone harness for the reels: a machine of three states of its own (reset, roll, score) plays random boards
// through the game's reels, its rules and its win show, with one button, and without the server's rounds.
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/Scenes.h"
#include "games/slots/Sirocco/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::sirocco {
namespace {

struct SimpleData {
    bool IsQuick = false;
    bool IsAuto = false;
    bool GoRoll = false;
    bool GoScore = false;
    bool GoReset = false;
    bool BetLock = false;
    int SpinTimeLeft = 0;
    float RollOverWaitingTime = 0.5f;
    float AnimationOverWaitTime = 0.5f;
};

class SimpleStateMachineSystem;

// The single steps, as a developer's buttons would call them.
class DebugTest {
public:
    explicit DebugTest(Sirocco_QvGM& game) : QvGM(game) {}

    void TestReelRoll() { QvGM.ReelRoll(); }
    void TestQuickRoll() { QvGM.QuickResult(); }
    void TestRadomResult() { QvGM.SetRandomResult(); }
    void TestPlayWinAni() { QvGM.StartRoutine(QvGM.ShowAllWins()); }
    void TestStopWinAni() { QvGM.AllOff(); }

    // All twenty lines of the reels' board, logged line by line.
    void TestWinCalculate() {
        QvGM.stake = {.totalBet = Room().GetBetUnitValue() * std::ssize(kLines),
                      .lines = static_cast<int>(std::ssize(kLines)),
                      .betUnit = Room().GetBetUnitValue()};
        QvGM.JudgeBoard(QvGM.reels->mResult);
        Log(fmt::format("QvGM.BingoLineInformation.Count: {}", QvGM.outcome.wins.size()));
        for (const Win& win : QvGM.outcome.wins) {
            Log(fmt::format("Award {}", SymbolName(win.symbol)));
            Log(fmt::format("AwardCount {}", win.count));
            Log("isBingo True");
            Log(fmt::format("AwardLine Line{:02}", win.line));
        }
        QvGM.stake.lines = 0;
    }

    // To the developers' log, and kept for a look.
    void Log(std::string line) {
        LogDebug("{}", line);
        log.push_back(std::move(line));
    }

    static std::string_view SymbolName(int symbol) {
        static constexpr std::string_view kNames[] = {
            "None", "Sirocco", "Princess", "Carpet", "SilverCup", "Knife",    "Ruby",        "MoneyBag",
            "Club", "Diamond", "Heart",    "Spade",  "Wild",      "LampWild", "RingScatter", "Lamp"};
        static_assert(std::size(kNames) == Lamp + 1, "a name for each symbol");
        return symbol >= 0 && symbol < std::ssize(kNames) ? kNames[symbol] : "None";
    }

    Sirocco_QvGM& QvGM;
    std::vector<std::string> log;
};

class SimpleState {
public:
    SimpleState(SimpleStateMachineSystem& machine, SimpleData& data) : StateMachineSystem(machine), Data(data) {}
    virtual ~SimpleState() = default;
    virtual void OnStateEnter() {}
    virtual void OnStateUpdate(float) {}
    virtual void OnStateExit() {}
    virtual void OnStateClick() {}

protected:
    SimpleStateMachineSystem& StateMachineSystem;
    SimpleData& Data;
};

class SimpleStateMachineSystem {
public:
    struct Transition {
        std::function<bool()> Condition;
        SimpleState* ToState;
    };

    void AddTransition(SimpleState* from, SimpleState* to, std::function<bool()> condition) {
        TransitionMap[from].push_back({std::move(condition), to});
    }
    void StateMachineInit(SimpleState* state, DebugTest& debug) {
        GM = &debug;
        CurrentState = state;
        CurrentState->OnStateEnter();
    }
    void StateMachineUpdate(float dt) {
        if (CurrentState == nullptr) return;
        CheckStateTransition();
        CurrentState->OnStateUpdate(dt);
    }
    void StateMachineOnClick() { CurrentState->OnStateClick(); }
    void CheckStateTransition() {
        for (const Transition& transition : TransitionMap[CurrentState]) {
            if (transition.Condition()) {
                StateTransition(transition.ToState);
                return;
            }
        }
    }
    void StateTransition(SimpleState* to) {
        if (to == CurrentState) return;
        CurrentState->OnStateExit();
        CurrentState = to;
        CurrentState->OnStateEnter();
    }

    DebugTest* GM = nullptr;
    SimpleState* CurrentState = nullptr;
    std::map<SimpleState*, std::vector<Transition>> TransitionMap;
};

int RespinsLeft(const DebugTest& debug) {
    return debug.QvGM.SiroccoGM_ReSpinInfo.ReSpinLeft;
}

class SimpleReSetState : public SimpleState {
public:
    using SimpleState::SimpleState;
    void OnStateEnter() override {
        StateMachineSystem.GM->Log("SimpleReSetState Enter");
        Data.GoRoll = false;
        const int respins = RespinsLeft(*StateMachineSystem.GM);
        if (Data.SpinTimeLeft == 0 && respins == 0) Data.BetLock = false;
        if (Data.IsAuto && (Data.SpinTimeLeft > 0 || respins > 0)) Data.GoRoll = true;
    }
    void OnStateClick() override {
        StateMachineSystem.GM->Log("OnSimpleReSetState Click");
        if (Data.SpinTimeLeft > 0 || RespinsLeft(*StateMachineSystem.GM) > 0) Data.GoRoll = true;
    }
    void OnStateExit() override {
        StateMachineSystem.GM->Log("SimpleReSetState Exit");
        Data.GoRoll = false;
        StateMachineSystem.GM->TestRadomResult();
    }
};

class SimpleRollState : public SimpleState {
public:
    using SimpleState::SimpleState;
    void OnStateEnter() override {
        StateMachineSystem.GM->Log("SimpleRollState Enter");
        SkipRoll = Data.GoScore = RollIsOver = false;
        Timer = 0;
        RollOverWaitingTime = Data.RollOverWaitingTime;
        DebugTest& debug = *StateMachineSystem.GM;
        Sirocco_ReSpinInfo& respin = debug.QvGM.SiroccoGM_ReSpinInfo;
        // A respin that the ring scatters alone gave is one too: the batch's count never falls below 0.
        if (respin.IsLampSpriteExtend || respin.IsLampSpriteLeft || Data.SpinTimeLeft <= 0) {
            --respin.ReSpinLeft;
        } else {
            --Data.SpinTimeLeft;
        }
        debug.TestWinCalculate();
        if (Data.IsQuick) {
            // The reels count their stops only from a running roll: start it, and stop it at once.
            debug.TestReelRoll();
            debug.TestQuickRoll();
        } else {
            debug.TestReelRoll();
        }
    }
    void OnStateUpdate(float dt) override {
        ReelSet& reels = *StateMachineSystem.GM->QvGM.reels;
        if (!RollIsOver && reels.rollEnd >= 5) {
            reels.rollEnd = 0;
            RollIsOver = true;
        }
        if (RollIsOver && (Timer += dt) > RollOverWaitingTime) Data.GoScore = true;
    }
    void OnStateClick() override {
        StateMachineSystem.GM->Log("OnSimpleRollState Click");
        if (RollIsOver) {
            Data.GoScore = true;
        } else if (!SkipRoll) {
            StateMachineSystem.GM->TestQuickRoll();
            SkipRoll = true;
        }
    }
    void OnStateExit() override {
        StateMachineSystem.GM->Log("SimpleRollState Exit");
        Data.GoScore = false;
    }

    float Timer = 0;
    float RollOverWaitingTime = 0;
    bool RollIsOver = false;
    bool SkipRoll = false;
};

class SimpleScoreState : public SimpleState {
public:
    using SimpleState::SimpleState;
    void OnStateEnter() override {
        StateMachineSystem.GM->Log("SimpleScoreState Enter");
        Timer = 0;
        AnimationOverWaitingTime = Data.AnimationOverWaitTime;
        Data.GoReset = SkipAnimation = false;
        Animating = true;
        StateMachineSystem.GM->TestPlayWinAni();
    }
    void OnStateUpdate(float dt) override {
        DebugTest& debug = *StateMachineSystem.GM;
        if (Animating && !debug.QvGM.winShow->bingoAnimPlay) {
            Animating = false;
            debug.TestStopWinAni();
        }
        if (!Animating && (Timer += dt) > AnimationOverWaitingTime) Data.GoReset = true;
    }
    void OnStateClick() override {
        StateMachineSystem.GM->Log("OnSimpleScoreState Click");
        if (!SkipAnimation && Animating) {
            StateMachineSystem.GM->TestStopWinAni();
            SkipAnimation = true;
        } else if (!Animating) {
            Data.GoReset = true;
        }
    }
    void OnStateExit() override {
        StateMachineSystem.GM->Log("SimpleScoreState Exit");
        Data.GoReset = false;
    }

    float Timer = 0;
    float AnimationOverWaitingTime = 0;
    bool SkipAnimation = false;
    bool Animating = false;
};

class SiroccoStandAloneGM : public Component {
public:
    explicit SiroccoStandAloneGM(Sirocco_QvGM& game) : debug(game) {}

    void OnCreate() override {
        SMSystem.AddTransition(&ResetState, &RollState, [this] { return Data.GoRoll; });
        SMSystem.AddTransition(&RollState, &ScoreState, [this] { return Data.GoScore; });
        SMSystem.AddTransition(&ScoreState, &ResetState, [this] { return Data.GoReset; });
        SMSystem.StateMachineInit(&ResetState, debug);
    }
    void OnFrame() override { SMSystem.StateMachineUpdate(Time::Delta()); }

    void OnClick() { SMSystem.StateMachineOnClick(); }
    void Bet10Spin(int times) {
        if (!Data.BetLock) {
            Data.BetLock = true;
            Data.SpinTimeLeft += times;
        }
    }

    SimpleData Data;
    DebugTest debug;
    SimpleStateMachineSystem SMSystem;
    SimpleReSetState ResetState{SMSystem, Data};
    SimpleRollState RollState{SMSystem, Data};
    SimpleScoreState ScoreState{SMSystem, Data};
};

class SiroccoHarness : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Sirrocco");
        harness_ = AddNode(Scenes::Current(), "StandAlone").Add<SiroccoStandAloneGM>(Game());
        harness_->Data.SpinTimeLeft = 0;
    }

    static Sirocco_QvGM& Game() { return *Scenes::Find<Sirocco_QvGM>(); }
    SimpleState* Current() const { return harness_->SMSystem.CurrentState; }
    bool In(const SimpleState& state) const { return Current() == &state; }
    void Click() {
        harness_->OnClick();
        Frame();
    }
    void RunUntil(const std::string& what, const std::function<bool()>& done) {
        constexpr double kLongestBatch = 600;
        WaitUntil(what, done, kLongestBatch);
    }

    Ref<SiroccoStandAloneGM> harness_;
};

TEST_F(SiroccoHarness, ABatchOfSpinsIsPlayedOneRollAtATime) {
    SiroccoStandAloneGM& harness = *harness_;
    Click();
    EXPECT_TRUE(In(harness.ResetState)) << "with nothing to play a click does nothing";

    harness.Bet10Spin(10);
    harness.Bet10Spin(10);
    EXPECT_EQ(harness.Data.SpinTimeLeft, 10) << "a batch while one is being played adds nothing";
    Game().SiroccoGM_ReSpinInfo = {};
    Click();
    Frame();
    ASSERT_TRUE(In(harness.RollState));
    EXPECT_EQ(harness.Data.SpinTimeLeft, 9);

    // The first click hurries the reels, a second before they stand does nothing, and one after moves on at once.
    harness.Data.RollOverWaitingTime = 100;
    harness.RollState.RollOverWaitingTime = 100;
    Click();
    EXPECT_TRUE(harness.RollState.SkipRoll);
    Click();
    RunUntil("the reels to stand", [&] { return harness.RollState.RollIsOver; });
    EXPECT_TRUE(In(harness.RollState));
    Click();
    Frame();
    ASSERT_TRUE(In(harness.ScoreState));

    // A click while the wins show puts them out; one after the show moves on at once.
    harness.ScoreState.AnimationOverWaitingTime = 100;
    RunUntil("the end of the show", [&] { return !harness.ScoreState.Animating; });
    Click();
    Frame();
    EXPECT_TRUE(In(harness.ResetState));

    std::vector<std::string> states;
    std::ranges::copy_if(harness.debug.log, std::back_inserter(states),
                         [](const std::string& line) { return line.find("State") != std::string::npos; });
    EXPECT_THAT(states,
                testing::ElementsAre("SimpleReSetState Enter", "OnSimpleReSetState Click", "OnSimpleReSetState Click",
                                     "SimpleReSetState Exit", "SimpleRollState Enter", "OnSimpleRollState Click",
                                     "OnSimpleRollState Click", "OnSimpleRollState Click", "SimpleRollState Exit",
                                     "SimpleScoreState Enter", "OnSimpleScoreState Click", "SimpleScoreState Exit",
                                     "SimpleReSetState Enter"));
}

TEST_F(SiroccoHarness, InAutoPlayOneClickPlaysTheWholeBatchAndItsRespins) {
    SiroccoStandAloneGM& harness = *harness_;
    harness.Data.IsAuto = true;
    harness.Bet10Spin(10);
    Click();
    int rolls = 0;
    bool wasRolling = false;
    RunUntil("the batch to be played", [&] {
        const bool rolling = In(harness.RollState);
        rolls += rolling && !wasRolling ? 1 : 0;
        wasRolling = rolling;
        return In(harness.ResetState) && harness.Data.SpinTimeLeft == 0 && RespinsLeft(harness.debug) == 0;
    });
    EXPECT_FALSE(harness.Data.BetLock);
    EXPECT_GE(rolls, 10);
    harness.Bet10Spin(1);
    EXPECT_EQ(harness.Data.SpinTimeLeft, 1) << "the next batch is taken";
}

TEST_F(SiroccoHarness, QuickRollsReachTheScore) {
    SiroccoStandAloneGM& harness = *harness_;
    harness.Data.IsQuick = harness.Data.IsAuto = true;
    harness.Data.RollOverWaitingTime = 0;
    harness.Bet10Spin(3);
    Click();
    RunUntil("three quick rolls", [&] {
        return In(harness.ResetState) && harness.Data.SpinTimeLeft == 0 && RespinsLeft(harness.debug) == 0;
    });
    EXPECT_FALSE(harness.Data.BetLock);
}

// The random boards never leave a lamp wild among other symbols, and a board without a win logs none.
TEST_F(SiroccoHarness, RandomBoardsAndTheirJudgement) {
    DebugTest& debug = harness_->debug;
    for (int board = 0; board < 200; ++board) {
        debug.TestRadomResult();
        const Board& cells = Game().reels->mResult;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const Cells reelCells = kGrid.CellsOf(reel);
            if (std::ranges::any_of(reelCells, [&](int cell) { return cells[cell] == LampWild; })) {
                EXPECT_TRUE(std::ranges::all_of(
                    reelCells, [&](int cell) { return cells[cell] == LampWild || cells[cell] == Wild; }));
            }
        }
    }
    Game().reels->mResult = BoardFromRows({{Club, Ruby, Club, Ruby, Club},
                                           {Heart, Knife, Heart, Knife, Heart},
                                           {Spade, Princess, Spade, Princess, Spade},
                                           {Diamond, MoneyBag, Diamond, MoneyBag, Diamond}});
    debug.log.clear();
    debug.TestWinCalculate();
    EXPECT_EQ(debug.log, std::vector<std::string>{"QvGM.BingoLineInformation.Count: 0"});
    EXPECT_EQ(Game().stake.lines, 0);

    Game().reels->mResult[kGrid.Cell(1, 0)] = Club;
    Game().reels->mResult[kGrid.Cell(2, 0)] = Club;
    debug.log.clear();
    debug.TestWinCalculate();
    EXPECT_EQ(debug.log, (std::vector<std::string>{"QvGM.BingoLineInformation.Count: 1", "Award Club", "AwardCount 3",
                                                   "isBingo True", "AwardLine Line01"}));
}

}  // namespace
}  // namespace gh::sirocco
