// The stand-alone harness of the reels, placed beside the game's manager as a test scene places it.
#include <gmock/gmock.h>

#include "base/Log.h"
#include "engine/Scenes.h"
#include "games/slots/Sirocco/Manager.h"
#include "games/slots/Sirocco/StandAlone.h"
#include "tests/support/ClientTest.h"

namespace gh::sirocco {
namespace {

// Looks the manager up anew on every call, so a waiting predicate sees the present count. The
// scene must hold the manager.
int RespinsLeft() {
    return Scenes::Find<Sirocco_QvGM>()->SiroccoGM_ReSpinInfo.ReSpinLeft;
}

// Puts a harness beside the real manager, then drives it by clicks and frames. Tests watch its
// current state, its batch data and the collected log.
class SiroccoHarness : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Sirrocco");
        BuildTogether([this] {
            Node& node = AddNode(Scenes::Current(), "StandAlone");
            auto& debug = node.Add<DebugTest>();
            debug.QvGM = Game();
            harness_ = node.Add<SiroccoStandAloneGM>();
            harness_->DebugTester = debug;
            harness_->SiroccoGM = Game();
        });
    }

    static Sirocco_QvGM& Game() { return *Scenes::Find<Sirocco_QvGM>(); }
    SimpleState* Current() const { return harness_->SMSystem.CurrentState; }
    // The states are members of the harness, so comparing addresses is enough to tell them apart.
    bool In(const SimpleState& state) const { return Current() == &state; }
    // Runs one frame after the click; tests run another before they check that the state has
    // changed.
    void Click() {
        harness_->OnClick();
        Frame();
    }
    // One limit serves every wait, from the end of a single show to a whole batch with its
    // respins.
    void RunUntil(const std::string& what, const std::function<bool()>& done) {
        constexpr double kLongestBatch = 600;
        WaitUntil(what, done, kLongestBatch);
    }

    Ref<SiroccoStandAloneGM> harness_;
    std::vector<std::string> log;
    // Declared after the log it fills, so it is built later and destroyed earlier. Each line is
    // copied, as the view need not outlive the call.
    LogSink sink{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(SiroccoHarness, ABatchOfSpinsIsPlayedOneRollAtATime) {
    SiroccoStandAloneGM& harness = *harness_;
    Click();
    EXPECT_TRUE(In(harness.ResetState)) << "with nothing to play a click does nothing";

    harness.Bet10Spin(10);
    harness.Bet10Spin(10);
    EXPECT_EQ(harness.Data.SpinTimeLeft, 10) << "a batch while one is being played adds nothing";
    // With no respins left, the next roll must come out of the batch, taking it from 10 to 9.
    Game().SiroccoGM_ReSpinInfo = {};
    Click();
    Frame();
    ASSERT_TRUE(In(harness.RollState));
    EXPECT_EQ(harness.Data.SpinTimeLeft, 9);

    // The first click hurries the reels, a second before they stand does nothing, and one after moves on at once.
    harness.Data.RollOverWaitingTime = 100;
    // The roll state has a wait of its own beside the one in Data. Both are raised so that the
    // third click, not the passing of time, ends the state.
    harness.RollState.RollOverWaitingTime = 100;
    Click();
    EXPECT_TRUE(harness.RollState.SkipRoll);
    Click();
    RunUntil("the reels to stand", [&] { return harness.RollState.RollIsOver; });
    // Standing reels alone do not leave the roll state while the wait is still running.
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
    // The log holds other lines too, so only those that speak of a state are compared.
    std::ranges::copy_if(log, std::back_inserter(states),
                         [](const std::string& line) { return line.find("State") != std::string::npos; });
    // The two reset clicks are the idle one and the one that starts the roll; the three roll
    // clicks hurry, do nothing and move on. Even a click without effect is logged.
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
        // Counts only the change into rolling, so a roll seen on many successive checks still adds
        // one.
        rolls += rolling && !wasRolling ? 1 : 0;
        wasRolling = rolling;
        // All three are needed: the reset state also comes between rolls, and the count reaches 0
        // when the last roll starts, not when it ends.
        return In(harness.ResetState) && harness.Data.SpinTimeLeft == 0 && RespinsLeft() == 0;
    });
    EXPECT_FALSE(harness.Data.BetLock);
    // Respins add rolls beyond the batch: ten spins and three respins would make 13.
    EXPECT_GE(rolls, 10);
    harness.Bet10Spin(1);
    EXPECT_EQ(harness.Data.SpinTimeLeft, 1) << "the next batch is taken";
}

// A respin that the ring scatters alone gave, with the batch played out, is taken from the respins: the batch's count
// stays at 0, so that its lock lifts and the next batch is taken.
TEST_F(SiroccoHarness, ARespinAfterTheBatchIsTakenFromTheRespins) {
    SiroccoStandAloneGM& harness = *harness_;
    // Sets up by hand the end of a batch: the lock still on, no spins left and one respin owed.
    harness.Data.BetLock = true;
    Game().SiroccoGM_ReSpinInfo = {};
    Game().SiroccoGM_ReSpinInfo.ReSpinLeft = 1;
    Click();
    Frame();
    ASSERT_TRUE(In(harness.RollState));
    // Taking the roll from the batch would have brought the count to -1.
    EXPECT_EQ(harness.Data.SpinTimeLeft, 0);

    Game().SiroccoGM_ReSpinInfo = {};
    // Marks the reels as standing without waiting for them, so the next click moves on to the
    // score.
    harness.RollState.RollIsOver = true;
    Click();
    // The state is checked as well, because Animating may be false before the show has begun.
    RunUntil("the show to end", [&] { return In(harness.ScoreState) && !harness.ScoreState.Animating; });
    Click();
    Frame();
    ASSERT_TRUE(In(harness.ResetState));
    EXPECT_FALSE(harness.Data.BetLock);
    harness.Bet10Spin(2);
    EXPECT_EQ(harness.Data.SpinTimeLeft, 2);
}

TEST_F(SiroccoHarness, QuickRollsReachTheScore) {
    SiroccoStandAloneGM& harness = *harness_;
    harness.Data.IsQuick = harness.Data.IsAuto = true;
    // No pause after the reels stand, so quick rolls follow each other without a click.
    harness.Data.RollOverWaitingTime = 0;
    harness.Bet10Spin(3);
    Click();
    RunUntil("three quick rolls",
             [&] { return In(harness.ResetState) && harness.Data.SpinTimeLeft == 0 && RespinsLeft() == 0; });
    EXPECT_FALSE(harness.Data.BetLock);
}

// The random boards never leave a lamp wild among other symbols, and a board without a win logs none.
TEST_F(SiroccoHarness, RandomBoardsAndTheirJudgement) {
    DebugTest& debug = *harness_->DebugTester;
    // The boards are random, so many are drawn; a reel without a lamp wild passes unchecked.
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
    // The first two reels share no symbol and there are no wilds, so no line can begin with two
    // alike.
    Game().reels->mResult = BoardFromRows({{Club, Ruby, Club, Ruby, Club},
                                           {Heart, Knife, Heart, Knife, Heart},
                                           {Spade, Princess, Spade, Princess, Spade},
                                           {Diamond, MoneyBag, Diamond, MoneyBag, Diamond}});
    log.clear();
    debug.TestWinCalculate();
    EXPECT_EQ(log, std::vector<std::string>{"QvGM.BingoLineInformation.Count: 0"});
    EXPECT_EQ(Game().stake.lines, 0);

    // The top row becomes Club, Club, Club, Ruby, Club. The Ruby ends the run, so the count is 3
    // and the last Club adds nothing.
    Game().reels->mResult[kGrid.Cell(1, 0)] = Club;
    Game().reels->mResult[kGrid.Cell(2, 0)] = Club;
    log.clear();
    debug.TestWinCalculate();
    EXPECT_EQ(log, (std::vector<std::string>{"QvGM.BingoLineInformation.Count: 1", "Award Club", "AwardCount 3",
                                             "isBingo True", "AwardLine Line01"}));
}

}  // namespace
}  // namespace gh::sirocco
