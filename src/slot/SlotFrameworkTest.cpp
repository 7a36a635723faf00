/*
 * Tests the slot framework through the shared stores: each test writes the fields that a server or
 * a player would have set, calls one piece of the framework and reads the result back from stores,
 * flags or nodes. Where something takes frames, the test steps the engine by hand, so the moment
 * of a change is tested too. The fixture supplies a game manager on an inactive node; tests that
 * need a running component, a bar or an animator build their own.
 */
#include <optional>
#include <set>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/notices/Marquees.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
#include "engine/widgets/Text.h"
#include "player/MyFontStyle.h"
#include "slot/QvSmallGameManager.h"
#include "slot/SlotStates.h"
#include "slot/Slot_UIManager.h"
#include "slot/Tx_StateMachine.h"
#include "slot/Utilities.h"
#include "tests/support/CoreTest.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

class SlotFrameworkTest : public CoreTest {
protected:
    // Never shown, so it needs no panels.
    Slot_QvGM_Base& game = []() -> Slot_QvGM_Base& {
        Node& node = Scenes::Root().AddChild("GameManager");
        // Switched off before the manager is added, so that the manager is at no time on an active
        // node.
        node.SetActive(false);
        return node.Add<Slot_QvGM_Base>();
    }();
};

// RoadRush upright spreads the sparkles over its own bar; they go out at the next call once the first has burnt out.
TEST_F(SlotFrameworkTest, TheJackpotSparklesStandOverRoadRushsUprightBarAndGoOutOnceBurntOut) {
    Sys().mGameKind = GameKind::RoadRush;
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    SpRank().HalfJPGetMinBet = 1;
    SpRank().AllJPGetMinBet = 10;
    // The bet lies between the two minimums, 1 and 10.
    MainUser().TotalBet = 5;
    auto& bar = Scenes::Root().AddChild("Bar").Add<Slot_UIManager>();
    engine.Step();

    bar.JPEffect();
    // The same node is watched across both calls, so the last check speaks of the sparkles that
    // the first call lit.
    Node& effect = *Sys().JPEffect;
    EXPECT_TRUE(effect.ActiveSelf());
    const float xs[] = {-160, -50, 60, 155};
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(effect.Child(level).position, Vec3(xs[level], 145)) << level;
    }
    while (!effect.Child(0).Get<Particles>().IsStopped()) engine.Step();
    // Burning out doesn't switch the node off by itself; the next call of JPEffect does.
    EXPECT_TRUE(effect.ActiveSelf()) << "until it is called again";
    bar.JPEffect();
    EXPECT_FALSE(effect.ActiveSelf());
}

// The credit takes the face of the player-data panel that its game names, and keeps the bar's own in the others;
// LotusLadRisen writes it larger, a little left of its box's middle.
TEST_F(SlotFrameworkTest, TheCreditTakesTheFaceThatItsGameNames) {
    using enum GameKind;
    // A number is an index into MyFontStyle, and an empty entry means that the text keeps the face
    // it had.
    const std::pair<GameKind, std::optional<std::size_t>> cases[] = {
        {VRQ_EastwardTrek, {}}, {RoadRush, 0},       {GroovyGibbom, {}},   {ProsPerOak, {}},   {TrioSerpents, 0},
        {GrandGallop, {}},      {Rapidora, {}},      {QuirkyLemur, {}},    {MaltPavilion, 0},  {Motrix3D, {}},
        {Mighty8, {}},          {RichesSage2, 0},    {Nova97, {}},         {Goalfest2022, {}}, {FistForm, 0},
        {Q12Prize, {}},         {CanopyCarnival, 0}, {CorsairHoard, 3},    {LotusLadRisen, 4}, {LeYunDaHao3, 6},
        {TabbyRanger, 4},       {PayoutTorrent, 0},  {FrontierGulch, 4},   {NovaLounge, 7},    {Sirrocco, 5},
        {Tidelord, {}},         {VenomFruit, 4},     {Tidelord2, {}},      {Tidelord6, {}},    {CrimsonMaiden, 0},
        {Tidelord7, {}},        {Tidelord8, {}},     {FrontierGulch3H, 8}, {DazUdida, {}},     {SunWyrm, 0},
        {HoardOfTolan, 0},
    };
    for (const auto& [kind, face] : cases) {
        SCOPED_TRACE(EnumName(kind));
        Sys().mGameKind = kind;
        Node& box = Scenes::Root().AddChild("CreditTextBox", {100, 50}, {282, 76});
        // With the pivot on the top edge of a box 76 high, the middle lies 38 below it. The text's
        // own -12 makes -50, the height expected of a text that the bar hasn't moved.
        box.pivot = {0.5f, 1};
        Text& credit = box.AddChild("CreditText", {0, -12}).Add<Text>();
        // A known face to start with shows afterwards whether the bar left the text alone.
        credit.style.font = Font::Regular;
        box.Add<Slot_UIManager>().NumberText = {credit};
        engine.Step();
        EXPECT_EQ(credit.style.font, face ? MyFontStyle.at(*face) : Font::Regular);
        const bool lotus = kind == LotusLadRisen;
        EXPECT_EQ(credit.GetNode().scale, lotus ? Vec3(1.2f, 1.2f, 1) : Vec3(1, 1, 1));
        EXPECT_EQ(credit.GetNode().LocalPosition(), lotus ? Vec3(-7.14f, -45, 1) : Vec3(0, -50));
        // Each kind gets a fresh box and bar, so nothing that one case changed carries over to the
        // next.
        box.Destroy();
        engine.Step();
    }
    // A player sees the credit change with the game: every entry it takes is a face of its own.
    std::set<Font> taken;
    // These are the indices that occur in the table above; a new one there belongs here too. The
    // set drops duplicates, so a size of 7 proves that no two entries share a face.
    for (const std::size_t face : {0, 3, 4, 5, 6, 7, 8}) taken.insert(MyFontStyle.at(face));
    EXPECT_EQ(taken.size(), 7u);
    EXPECT_FALSE(taken.contains(Font::Display)) << "the bar's own face";
}

// The greetings alternate Chinese (even entries) and English (odd entries).
TEST_F(SlotFrameworkTest, TheLobbyTipIsAGreetingInTheReadersLanguageAndNoneInOthers) {
    std::vector<std::pair<std::string, SystemTextColor>> greetings;
    for (int index = 0; index < 18; ++index) greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
    MarqueeManager::SetGreetings(std::move(greetings));
    Players().AnnoInfo.BigWinMarqueeFg = true;
    // Each case gives the language, the number drawn and the greeting expected, with -1 for none.
    // A draw of the wrong parity moves up by one: 0 becomes 1 for English and 3 becomes 4 for
    // Chinese. A draw of 16 stays within the 18 entries for both, at 17 and 16.
    const std::tuple<TargetLanguage, int, int> cases[] = {
        {TargetLanguage::English, 0, 1},          {TargetLanguage::English, 3, 3},
        {TargetLanguage::English, 16, 17},        {TargetLanguage::Chinese_Simple, 3, 4},
        {TargetLanguage::Chinese_Simple, 16, 16}, {TargetLanguage::Chinese_Traditional, 4, -1},
        {TargetLanguage::Vietnamese, 5, -1},
    };
    for (const auto& [language, draw, index] : cases) {
        // The queue keeps the greetings of earlier cases, so growth is measured against its size
        // just before the call.
        const std::size_t before = MarqueeManager::Queued().size();
        AddGreetingInReadersLanguage(language, draw);
        if (index < 0) {
            EXPECT_EQ(MarqueeManager::Queued().size(), before) << EnumName(language);
            continue;
        }
        ASSERT_EQ(MarqueeManager::Queued().size(), before + 1) << EnumName(language) << " " << draw;
        // The text is read from the field `chinese` for English greetings as well.
        EXPECT_EQ(MarqueeManager::Queued().back().chinese->text, fmt::format("tip{}", index));
    }
    // A lobby may count a reader of Traditional Chinese in.
    const std::size_t before = MarqueeManager::Queued().size();
    // The same language got nothing in the table; with the last argument set, it is served the
    // Chinese entry, and a draw of 5 moves up to 6.
    AddGreetingInReadersLanguage(TargetLanguage::Chinese_Traditional, 5, true);
    ASSERT_EQ(MarqueeManager::Queued().size(), before + 1);
    EXPECT_EQ(MarqueeManager::Queued().back().chinese->text, "tip6");
    // The greetings belong to the class and not to an object of this test, so they are taken out
    // again.
    MarqueeManager::SetGreetings({});
}

TEST_F(SlotFrameworkTest, ChoosesTheCelebrationByTheRoundedRate) {
    MainUser().TotalBet = 2;
    // With a bet of 2 the rate is half the win, and the pairs sit on either side of a threshold.
    // 0.009 gives 0.0045, which rounds to 0 and type 0. 99.98 gives 49.99 and stays at type 2,
    // while 99.995 gives 49.9975, which rounds to 50 and reaches type 3.
    const std::pair<double, int> cases[] = {{0, 0},     {0.009, 0},  {0.02, 1}, {15.98, 1}, {16, 2},
                                            {99.98, 2}, {99.995, 3}, {200, 4},  {400, 5},   {1e6, 6}};
    for (const auto& [win, type] : cases) {
        EXPECT_EQ(GetAwardShowType(win), type) << win;
    }
    EXPECT_EQ(GetAwardShowTime(4), 15);
    UserInterfaceInfo().IsQuick = true;
    EXPECT_EQ(GetAwardShowTime(4), 5);
    // Without a bet the rate is 0 and no division takes place, so even a win of 100 gets the
    // lowest type.
    MainUser().TotalBet = 0;
    EXPECT_EQ(GetAwardShowType(100), 0);
}

TEST_F(SlotFrameworkTest, BetsOnThePlayedLinesOnly) {
    Room().LineMaxLimit = 5;
    Room().SettingBetUnit("0.5");
    MainUser().LineCount = 3;
    // The list is as long as the line limit, 5. The first three entries carry the bet unit and the
    // lines not played carry 0.
    EXPECT_EQ(Slot_QvGM_Base::LineBets(), (std::vector{0.5, 0.5, 0.5, 0.0, 0.0}));
}

// The spin goes ahead in the frame after the map holds all fifteen cells of the window, and not before; without a
// server the board is dealt here.
TEST_F(SlotFrameworkTest, TheResultIsInOnceTheFifteenthCellHasCome) {
    // The routine runs on a component of its own, because the game's node is switched off.
    Component& runner = Scenes::Root().AddChild("Runner").Add<Component>();
    Round().SlotInfo = {{99, 1}};
    runner.StartRoutine(game.WaitServer());
    // No frame has passed yet, so the old cells are dropped as soon as the routine starts.
    // Otherwise the leftover cell would count towards the fifteen.
    EXPECT_TRUE(Round().SlotInfo.empty()) << "the last spin's cells are dropped";
    // One cell short of a full window: the bet must still be out after a frame.
    for (int cell = 0; cell < 14; ++cell) Round().SlotInfo[cell] = 1;
    engine.Step();
    EXPECT_TRUE(Flags().WaitServerLock);
    EXPECT_FALSE(Flags().IsOpenGame);
    Round().SlotInfo[14] = 1;
    engine.Step();
    EXPECT_FALSE(Flags().WaitServerLock);
    EXPECT_TRUE(Flags().IsOpenGame);

    // The first half left this flag set; without the reset, the check below would pass even if the
    // second routine did nothing.
    Flags().IsOpenGame = false;
    Sys().IsRealResult = false;
    runner.StartRoutine(game.WaitServer());
    engine.Step();
    EXPECT_TRUE(Flags().IsOpenGame);
    // The test puts in no cells this time, so all fifteen come from the board dealt without a
    // server.
    EXPECT_EQ(SymbolsOf(Round().SlotInfo), std::vector<int>(15, 3));
}

// A tap in the idle state asks for nothing while a result is open or the bet can't be played, nor in another state.
TEST_F(SlotFrameworkTest, ATapThatCannotSpinLeavesTheFlagsAlone) {
    game._S = std::make_unique<StateManagerOf<Slot_State_Reset, Slot_QvGM_Base>>(game);
    // The manager needs a current state before it can be given a tap.
    game._S->ToResetState();
    Room().SettingBetUnit("1");
    MainUser().TotalBet = 10;
    // A credit of 5 doesn't cover the bet of 10. The ready flag stays set, which shows that the
    // tap wasn't taken.
    MainUser().SetCurCredit(5);
    game.點擊命令();
    EXPECT_TRUE(Flags().準備完成) << "the bet can't be played";

    MainUser().SetCurCredit(100);
    // The credit now covers the bet and the bet check is waived, which leaves the open result as
    // the one reason to refuse.
    Round().IgnoreBetCheck = true;
    Flags().IsOpenGame = true;
    game.點擊命令();
    EXPECT_TRUE(Flags().準備完成) << "a result is open";

    // With the result closed again, the state is all that can hold the tap back.
    Flags().IsOpenGame = false;
    game._S->Enter<Slot_State_ScoreAnimation>(game);
    game.點擊命令();
    EXPECT_FALSE(Flags().WaitServerLock) << "the base ignores a tap in the score state";
}

TEST_F(SlotFrameworkTest, AFreeSpinCostsNeitherCreditNorAnAutoSpin) {
    MainUser().TotalBet = 2;
    MainUser().SetArtCredit(10);
    UserInterfaceInfo().AutoStart_Times(3);
    game.局數計數();
    // This counter is all that changes between the two calls. The first takes the bet of 2 from 10
    // and one of the three auto spins; the second must take neither.
    Round().FreeGameRound = 1;
    game.局數計數();
    EXPECT_EQ(MainUser().ArtCredit(), 8);
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 2);
}

TEST_F(SlotFrameworkTest, CountsUpToTheServersWinAndLeavesTheJackpotToItsShow) {
    Room().SettingBetUnit("1");
    // The credit already holds the whole win of 130. Without the jackpot of 30, the count-up has
    // 100 to add to the shown 1000 and must stop at 1100.
    MainUser().SetCurCredit(1130);
    MainUser().SetWinCredit(130);
    MainUser().JPWinCredit = 30;
    MainUser().SetArtCredit(1000);
    int steps = 0;
    // The call that returns true isn't counted. After 66 strides of 1.5 the shown win is 99, after
    // 67 it is 100.5, and the next call sets it to exactly 100.
    while (!game.CheckArtWinCredit(false, 0.5)) {
        ++steps;
    }
    EXPECT_EQ(steps, 67);  // of 100 / 100 + 0.5 each
    EXPECT_EQ(MainUser().ArtWinCredit(), 100);
    EXPECT_EQ(MainUser().ArtCredit(), 1100);
}

TEST_F(SlotFrameworkTest, ComparesWinsToFourDecimalsButExactlyInTheSecondMachine) {
    // To four decimals 10.00001 and 10.00004 are both 10.0000, so the game accepts them. The
    // second machine compares them as they are and refuses, and 10.00006 rounds to 10.0001, which
    // the game refuses too.
    game.LocalTotalWin = 10.00001;
    MainUser().SetWinCredit(10.00004);
    EXPECT_TRUE(game.CheckWinCredit());

    const ExpectedErrors mismatches("伺服器分數有異");
    Tritonix::Tx_StateMachine machine;
    EXPECT_FALSE(Tritonix::Tx_BaseState("Score", machine, game).CheckWinCredit());
    MainUser().SetWinCredit(10.00006);
    EXPECT_FALSE(game.CheckWinCredit());
}

TEST_F(SlotFrameworkTest, InAFreeGameTheSecondMachineCountsUpToTheFreeGamesTotal) {
    Room().SettingBetUnit("1");
    // The stride comes from this round's own win, 30 less 10 and 10, but the target is the free
    // game's total of 50. At 1.1 a step, 45 steps reach 49.5 and 46 pass the target. The final
    // credit is 1080 less the jackpot; the sub-game bonus stays in, unlike in CreditBeforeShows.
    MainUser().SetCurCredit(1080);
    MainUser().SetWinCredit(30);
    MainUser().JPWinCredit = 10;
    Round().SubGameBonus = 10;
    Round().FreeGameAction = true;
    Round().FreeGameTotalWin = 50;
    MainUser().SetArtCredit(1000);
    Tritonix::Tx_StateMachine machine;
    const Tritonix::Tx_BaseState state("Score", machine, game);
    int steps = 0;
    while (!state.CheckArtWinCredit(false)) {
        ++steps;
    }
    EXPECT_EQ(steps, 46);  // of 10 / 100 + 1 each
    EXPECT_EQ(MainUser().ArtWinCredit(), 50);
    EXPECT_EQ(MainUser().ArtCredit(), 1070) << "only the jackpot is left to its show";
}

TEST_F(SlotFrameworkTest, AStateThatReplacesItselfLivesUntilItsCallReturns) {
    struct Handover : State {
        Handover(StateManager& manager, Slot_QvGM_Base& game) : State(manager), game(game) {}
        void Update(float) override {
            // A Ref doesn't keep its target alive, as the last line of the test shows, so it tells
            // whether the manager still holds the state it has replaced.
            const Ref<State> self = this;
            Manager.Enter<Slot_State_RollRun>(game);
            // A second change within the same call makes sure that the manager holds on to more
            // than the state it replaced last.
            Manager.Enter<Slot_State_ScoreAnimation>(game);
            EXPECT_TRUE(self);
        }
        Slot_QvGM_Base& game;
    };
    StateManagerOf<Handover, Slot_QvGM_Base> machine(game);
    machine.ToResetState();
    const Ref<State> first = machine.state();
    machine.Update(0);
    EXPECT_TRUE(machine.Is<Slot_State_ScoreAnimation>());
    // The replaced state must be gone by the end of the next update, or old states would pile up.
    machine.Update(0);
    EXPECT_FALSE(first);
}

TEST_F(SlotFrameworkTest, TheSecondMachineExitsBeforeItEntersAndWaitsPastThePause) {
    // Writes its calls into the tag of the machine's node, which makes their order readable as one
    // string.
    struct Noting : Tritonix::Tx_BaseState {
        using Tx_BaseState::Tx_BaseState;
        void Enter() override { stateMachine.GetNode().tag += "+" + name; }
        void Exit() override { stateMachine.GetNode().tag += "-" + name; }
    };
    auto& machine = Scenes::Root().AddChild("Machine").Add<Tritonix::Tx_StateMachine>();
    engine.Step();
    // There is no state to leave yet, so the record begins with an entry and no exit.
    machine.ChangeState(std::make_unique<Noting>("A", machine, game));
    machine.ChangeState(std::make_unique<Noting>("B", machine, game));
    EXPECT_EQ(machine.GetNode().tag, "+A-A+B");

    Tritonix::Tx_BaseState& state = *machine.currentState();
    state.NextStep(2.5);
    // The waiting time is set by hand instead of letting frames pass. Exactly 2.5 isn't enough:
    // the wait has to exceed the pause.
    state.wait = 2.5;
    EXPECT_FALSE(state.CanNext());
    state.wait = 3;
    EXPECT_TRUE(state.CanNext());
}

TEST_F(SlotFrameworkTest, OnlyTheRollGameMovesTheSmallGameAnimator) {
    Node& node = Scenes::Root().AddChild("SmallGame");
    Animator& animator = node.Add<Animator>(Clip("Idle", 1));
    auto& manager = node.Add<QvSmallGameManager>();
    // A kind other than Roll opens the game but leaves both flags as they are.
    manager.OpenGame(SmallGameKind::None);
    EXPECT_FALSE(animator.GetBool("IsopenRoll"));
    manager.OpenGame(SmallGameKind::Roll);
    manager.StartGame();
    EXPECT_TRUE(animator.GetBool("IsopenRoll"));
    manager.CloseGame();
    EXPECT_TRUE(animator.GetBool("IsCloseRoll"));
    // Closing doesn't touch the state, which still has the value that StartGame gave it.
    EXPECT_EQ(manager.mSGMState, SmallGameState::Open);
}

TEST_F(SlotFrameworkTest, ARoutineOfTheCoroutineManagerOutlivesItsScene) {
    Scenes::Register("Next", [](Node&) {});
    // The lambda is a temporary that is gone after this line while its coroutine goes on, so it
    // must not capture anything. The wait of a second is still pending after the two frames below;
    // if the routine has ended by then, the change of scene stopped it.
    const RoutineHandle routine = CoroutineManager::DoCoroutine([]() -> Routine { co_await Seconds(1); }());
    Scenes::Load("Next");
    engine.Step();
    engine.Step();
    EXPECT_TRUE(routine.IsRunning());
}

}  // namespace
}  // namespace gh
