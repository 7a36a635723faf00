// The round of the two-way games: the amounts of its lines, and the free game that the server grants.
#include <set>

#include "base/Strings.h"
#include "engine/Scenes.h"
#include "games/slots/two_way/TwoWayGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::two_way {
namespace {

class TwoWayRound : public SlotRoundTest<TwoWayGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};

// The round that opens the free game is still a round of the base game, and its win is celebrated as any other's.
TEST_P(TwoWayRound, TheRoundThatOpensTheFreeGameCelebratesItsOwnWin) {
    Deal("free-games-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const float seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_GT(seconds, 0) << "the round wins eight times its bet";
    WaitUntil("its celebration", [] { return Slot().winShow->AwardEnd; });
    const double start = Time::Now();
    WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; }, 60);
    EXPECT_GE(Time::Now() - start, seconds - 0.05);
    EXPECT_FALSE(IsFreeSpin());
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    PlayOut();
    ExpectCreditSettled();
}

// Each winning line writes its own win, two that end on one cell as well, each in a place of its own; the scatters'
// win has one of its own too.
TEST_P(TwoWayRound, EachLineWritesItsOwnWin) {
    Deal("lines-on-one-cell");
    Stake();
    WaitUntil("the wins", [] { return !Slot().winShow->Lit().empty(); });
    std::multiset<std::string> wins;
    for (const Win& win : Slot().outcome.wins) {
        wins.insert(ScoreText(win.amount));
    }
    if (Slot().outcome.scatters.isWin) {
        wins.insert(ScoreText(Slot().outcome.scatters.amount));
    }
    ExpectTagsWriteApart(wins);
    PlayOut();
}

// The free game's box writes its multiplier as a bare figure; while it shows, the title's first piece, its back, is
// put away, and it comes back with the game's end.
TEST_P(TwoWayRound, TheFreeGamesBoxWritesItsMultiplierBareAndPutsTheTitlesBackAway) {
    const auto titleBack = [] { return Scenes::FindNode("Logo")->Child(0).ActiveSelf(); };
    ASSERT_EQ(Scenes::FindNode("Logo")->ChildCount(), 2);
    EXPECT_TRUE(titleBack());
    Deal("free-games");
    Stake();
    PlayUntil("the free game's box", [] { return Scenes::FindNode("FreeGameBox") != nullptr; });
    ASSERT_GT(Round().FreeGameMultiplier, 0);
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier")->Get<Text>().GetText(),
              std::to_string(Round().FreeGameMultiplier));
    EXPECT_FALSE(titleBack());
    EXPECT_TRUE(Scenes::FindNode("Logo")->Child(1).ActiveSelf());
    PlayOut();
    EXPECT_TRUE(titleBack());
}

const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
// A line passes over an empty cell before its symbol is fixed: the game prices a board that holds one by that rule.
TEST_P(TwoWayRound, ALinePassesOverAnEmptyCellBeforeItsSymbol) {
    constexpr int None = 0;
    // The server priced the board it dealt, not this one.
    const ExpectedErrors mismatch("伺服器分數有異", ExpectedErrors::Match::Containing, ExpectedErrors::Need::Optional);
    Deal("lose");
    Stake();
    PlayUntil("the result", [] { return Flags().IsOpenGame && Slot()._S->Is<Slot_State_Reset>(); });
    // Down the middle row: an empty cell, three aces and a king; the rows above and below win nothing.
    const Board board =
        BoardFromRows({{牌J, 牌Q, 牌J, 牌Q, 牌J}, {None, 牌A, 牌A, 牌A, 牌K}, {牌Q, 牌J, 牌Q, 牌J, 牌Q}});
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        Round().SlotInfo[cell] = board[cell];
    }
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const auto& stake = Slot().stake;
    ASSERT_EQ(對獎規則試算(board, stake, false).outcome.Total(), 0) << "the empty cell would end the line";
    // Three aces from the left pay 10 line bets; the king alone from the right pays nothing.
    EXPECT_NEAR(Slot().outcome.Total(), 10 * stake.totalBet / stake.lines, 1e-9);
    PlayOut();
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TwoWayRound);
INSTANTIATE_TEST_SUITE_P(Built, TwoWayRound,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::CorsairHoard, GameKind::MekongKitchen,
                                                            GameKind::ShinyChime})),
                         kKindName);

}  // namespace
}  // namespace gh::two_way

namespace gh::two_way {
namespace {

struct IdleAuto {
    GameKind kind;
    BetButtonMode after;  // the spin button's mode once the idle has begun
};

class TwoWayIdleAuto : public SlotRoundTest<TwoWayGame>, public testing::WithParamInterface<IdleAuto> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam().kind));
    }
};

// An auto play armed while a round is shown, before the idle asks whether auto play goes on: CorsairHoard's idle leaves
// the button armed, MekongKitchen's redraws it as the spin button.
TEST_P(TwoWayIdleAuto, TheIdleRedrawsTheAutoButtonOrLeavesIt) {
    Deal("lose");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Slot().mBetController->SetMode(BetButtonMode::AutoStart);
    WaitForState<Slot_State_Reset>();
    Wait(0.5);
    EXPECT_EQ(Slot().mBetController->NowMode, GetParam().after);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TwoWayIdleAuto);
INSTANTIATE_TEST_SUITE_P(Built, TwoWayIdleAuto,
                         testing::ValuesIn(BuiltAmong<IdleAuto>({{GameKind::CorsairHoard, BetButtonMode::AutoStart},
                                                                 {GameKind::MekongKitchen, BetButtonMode::Nomal}})),
                         [](const testing::TestParamInfo<IdleAuto>& each) {
                             return std::string(EnumName(each.param.kind));
                         });

struct TestScene {
    GameKind kind;
    std::string cues;  // the prefix of its cues' names
};

class TwoWayTestScene : public ClientTest, public testing::WithParamInterface<TestScene> {
protected:
    void SetUp() override { EnterInTestMode(std::string(EnumName(GetParam().kind))); }
};

// The developers' scene has a room of its own, and plays its rounds without a cue and without checking its song as
// they start: the song still plays, and the celebration's plays on.
TEST_P(TwoWayTestScene, HasARoomOfItsOwnAndPlaysNoCue) {
    const auto named = [](std::string_view name) { return GetParam().cues + std::string(name); };
    EXPECT_EQ(MainUser().CurCredit(), 20'000);
    EXPECT_EQ(Room().LineMinLimit(), kPaths);
    EXPECT_EQ(Room().LineMaxLimit, kPaths);
    EXPECT_EQ(Room().BetUnit.size(), 20u);
    EXPECT_EQ(Room().GetBetUnitValue(0), 1);
    EXPECT_EQ(Room().MinRateLimit, 0);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);
    SoundPlays plays;
    Deal("wild");
    Play();
    for (const char* cue : {"reelstart", "reelstop", "symbol_wild", "symbol_normal"}) {
        EXPECT_EQ(plays.Of(named(cue)), 0) << cue;
    }
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(named("NormalGameBGM")));
    Deal("big-win");
    Play();
    Deal("lose");
    Play();
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(named("megawin"))) << "a round's start gave the song back";
}

std::vector<TestScene> BuiltTestScenes() {
    std::vector<TestScene> scenes;
    for (const TestScene& scene :
         {TestScene{GameKind::CorsairHoard, "CHO_"}, TestScene{GameKind::MekongKitchen, "MK_"}}) {
        if (!BuiltKindsAmong({scene.kind}).empty()) scenes.push_back(scene);
    }
    return scenes;
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TwoWayTestScene);
INSTANTIATE_TEST_SUITE_P(Built, TwoWayTestScene, testing::ValuesIn(BuiltTestScenes()),
                         [](const testing::TestParamInfo<TestScene>& scene) {
                             return std::string(EnumName(scene.param.kind));
                         });

class TwoWaySettlement : public TwoWayRound {};

// The settlement starts the base song again as it opens, and once more as it closes six seconds later.
TEST_P(TwoWaySettlement, StartsTheBaseSongAgainAsItOpensAndAsItCloses) {
    constexpr double kMessage = 6;
    constexpr double kMargin = 0.3;
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin", [] { return IsLastFreeSpin(); });
    SoundPlays plays;
    const AudioTag song = Slot().cues.normalSong;
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    const double start = Time::Now();
    EXPECT_EQ(plays.Of(song), 1) << "as the settlement opens";
    Wait(kMessage - kMargin);
    EXPECT_EQ(plays.Of(song), 1) << "too soon";
    Wait(start + kMessage + kMargin - Time::Now());
    EXPECT_EQ(plays.Of(song), 2) << "as the settlement closes";
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song));
    PlayOut();
    ExpectCreditSettled();
}

// Through the free game the song is left as it is, even where another has taken its place: no free spin starts it
// again, and only the settlement brings it back.
TEST_P(TwoWaySettlement, FreeSpinsLeaveTheSongAsItIs) {
    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime && Slot().reels->AtRest(); });
    const AudioTag song = Slot().cues.normalSong;
    ASSERT_TRUE(GameAudio().IsSpecialSongPlaying(song));
    GameAudio().StopSong(song, false);
    PlayUntil("a free spin", [] { return IsFreeSpin() && !Slot().reels->AtRest(); });
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(song)) << "started again by a free spin";
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song));
    PlayOut();
    ExpectCreditSettled();
}

// The free game's box stays up through the celebration of its total, until twelve seconds after the settlement
// opened.
TEST_P(TwoWaySettlement, KeepsTheBoxUpThroughTheTotalsCelebration) {
    constexpr double kBoxTime = 12;
    constexpr double kMessage = 6;
    constexpr double kMargin = 0.3;
    const auto boxUp = [] { return Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy(); };
    Deal("free-games-big-total");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double start = Time::Now();
    ASSERT_GT(GetAwardShowTime(GetAwardShowType(Slot().freeGame.bonusWin)), kBoxTime - kMessage + kMargin)
        << "a total to celebrate past the box's time";
    WaitUntil("the celebration", [] { return !Slot().banner->IsOpen() && Slot().winShow->AwardEnd; });
    EXPECT_TRUE(boxUp()) << "as the total is celebrated";
    Wait(start + kBoxTime - kMargin - Time::Now());
    EXPECT_TRUE(boxUp()) << "gone too soon";
    Wait(2 * kMargin);
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the celebration still runs";
    EXPECT_FALSE(boxUp()) << "still up";
    PlayOut();
    EXPECT_FALSE(boxUp());
    ExpectCreditSettled();
}

// Until eleven seconds after the settlement opens, as the free game's frame fades, its closing still runs: the spin
// after the free game shows its big win then without a celebration, with no big-win show, song or award time, and a
// spin after those eleven seconds is celebrated again.
TEST_P(TwoWaySettlement, NoSpinIsCelebratedUntilTheFreeGamesClosingIsOver) {
    constexpr double kClosing = 11;
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double start = Time::Now();
    PlayOut();
    SoundPlays plays;
    Deal("big-win");
    Stake();
    bool celebrated = false;
    double shown = 0;
    PlayUntil("the big win's round", [&] {
        celebrated = celebrated || Slot().winShow->AwardEnd || Slot().mBigWinArtController->IsOpen;
        if (shown == 0 && !Slot().winShow->Lit().empty()) {
            shown = Time::Now();
        }
        return shown > 0 && Slot()._S->Is<Slot_State_Reset>();
    });
    ASSERT_LT(shown, start + kClosing) << "the wins came after the closing";
    EXPECT_FALSE(celebrated) << "celebrated while the free game's closing ran";
    EXPECT_EQ(plays.Of(GetParam() == GameKind::CorsairHoard ? "CHO_megawin" : "MK_megawin"), 0);
    Wait(std::max(start + kClosing + 0.2 - Time::Now(), 0.0));
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd && Slot().mBigWinArtController->IsOpen; });
    PlayOut();
}

// On a landscape screen the free game's box holds its three figures, each under its caption, the multiplier last.
TEST_P(TwoWaySettlement, TheFreeGamesBoxHoldsTheMultiplierUnderItsCaption) {
    Deal("free-games");
    Stake();
    const auto boxUp = [] {
        const Node* box = Scenes::FindNode("FreeGameBox");
        return box != nullptr && box->ActiveInHierarchy();
    };
    PlayUntil("the free game's box", boxUp);
    const Rect box = Scenes::FindNode("FreeGameBox")->WorldRect();
    float lowest = box.max.y;
    for (const char* name : {"FreeSpinsLeftCaption", "FreeSpinsLeft", "FreeGameWinCaption", "FreeGameWin",
                             "FreeGameMultiplierCaption", "FreeGameMultiplier"}) {
        const Node* node = Scenes::FindNode(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(node->ActiveInHierarchy()) << name;
        const Rect rect = node->WorldRect();
        EXPECT_TRUE(box.Contains(rect.min) && box.Contains(rect.max)) << name << " stands out of the box";
        EXPECT_LT(rect.Centre().y, lowest) << name << " out of order";
        lowest = rect.Centre().y;
    }
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier")->Get<Text>().GetText(),
              std::to_string(Round().FreeGameMultiplier));
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplierCaption")->Get<Text>().GetText(), "MULTIPLIER");
    PlayOut();
}

// Spins granted during the free game: their message stands four seconds; three seconds after it has closed the box
// counts them and the next spin goes.
TEST_P(TwoWaySettlement, MoreSpinsAreToldForFourSecondsAndCountedThreeAfter) {
    constexpr double kMargin = 0.1;
    Deal("retrigger");
    Stake();
    PlayUntil("the message of more spins", [] { return Round().FreeGameRound == 1 && Slot().banner->IsOpen(); });
    const double start = Time::Now();
    const int before = Slot().freeGame.spins;
    const auto spinsShown = [] { return Scenes::FindNode("FreeSpinsLeft")->Get<Text>().GetText(); };
    const std::string shownBefore = spinsShown();
    Wait(4 - kMargin);
    EXPECT_TRUE(Slot().banner->IsOpen()) << "closed too soon";
    Wait(2 * kMargin);
    EXPECT_FALSE(Slot().banner->IsOpen()) << "still open";
    Wait(3 - 3 * kMargin);
    EXPECT_EQ(Slot().freeGame.spins, before) << "counted too soon";
    EXPECT_EQ(spinsShown(), shownBefore);
    EXPECT_EQ(Round().FreeGameRound, 1) << "the next spin went too soon";
    PlayUntil("the count", [&] { return Slot().freeGame.spins != before; });
    EXPECT_NEAR(Time::Now() - start, 7, kMargin);
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeGameRoundTotal - Round().FreeGameRound);
    PlayOut();
}

// A scene that opens on a free game still running takes it up: the box with the spins left, the multiplier and the win
// so far, the exit locked, and the next free spin asked for as any other.
TEST_P(TwoWaySettlement, TakesUpAFreeGameThatTheSceneOpensOn) {
    GameInfoGlobal& round = Round();
    round.FreeGameAction = true;
    round.FreeGameRoundTotal = 10;
    round.FreeGameRound = 4;
    round.FreeGameMultiplier = 2;
    round.FreeGameTotalWin = 5;
    round.FeatureWin = 1;
    const Object listener;
    bool loaded = false;
    Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
    Scenes::Load(GameScense(GetParam()));
    WaitUntil("the scene", [&] { return loaded; });
    Wait(0.5);
    EXPECT_TRUE(Scenes::FindNode("FreeGameBox", true)->ActiveInHierarchy());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "6");
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "2");
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(5));
    EXPECT_DOUBLE_EQ(Slot().freeGame.GameWin(), 4);
    EXPECT_FALSE(Scenes::FindNode("ExitButton", true)->Get<Button>().interactable) << "the exit is free";
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Flags().準備完成) << "the next spin can't be asked for";
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TwoWaySettlement);
INSTANTIATE_TEST_SUITE_P(Built, TwoWaySettlement,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::CorsairHoard, GameKind::MekongKitchen})),
                         kKindName);

}  // namespace
}  // namespace gh::two_way
