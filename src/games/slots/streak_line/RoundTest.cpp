// What the twins do beyond the kit's round: the suspense on the fourth reel, and QuiverCub's closing press.
#include <set>

#include "engine/Scenes.h"
#include "games/slots/streak_line/StreakGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::streak_line {
namespace {

// Each twin's tests are made only where that twin is built.
class StreakLineRound : public SlotRoundTest<StreakGame>, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(EnumName(GetParam()));
    }
};
class PorpoiseLagoonRound : public StreakLineRound {};
class QuiverCubRound : public StreakLineRound {};

TEST_P(PorpoiseLagoonRound, TheWildOnReelTwoHoldsReelFourFiveSecondsExceptInTurbo) {
    const double plain = SecondsOfRoll("lose");
    EXPECT_NEAR(plain, 5 * 0.5 + 0.4, 0.2) << "half a second a reel, and the last one's landing";
    EXPECT_NEAR(SecondsOfRoll("warning") - plain, 5, 0.1);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll("warning"), 1.2);
}

TEST_P(PorpoiseLagoonRound, FeatureSpinsStandTheStreakReelsWildAndChargeNothing) {
    Deal("free-games");
    Stake();
    PlayUntil("the first feature spin",
              [] { return Round().FreeGameRound == 1 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double balance = Server().account().balance;
    EXPECT_EQ(Slot().reels->Front(4).Symbol(), Wild);
    for (const int cell : kStreakCells) EXPECT_EQ(Slot().reels->mResult.at(cell), Wild) << cell;
    PlayOut();
    EXPECT_EQ(RoundsDealt(), 1 + Round().FreeGameRoundTotal);
    EXPECT_GE(Server().account().balance, balance);
    EXPECT_FALSE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy());
    ExpectCreditSettled();
}

// What blurs past: the wild only on reels 2 and 4, the chest and the plain symbols on every reel.
TEST_P(PorpoiseLagoonRound, TheWildBlursPastOnlyOnTheStreakReels) {
    for (const int reel : {0, 1}) {
        std::set<int> seen;
        for (int pass = 0; pass < 400; ++pass) seen.insert(Slot().reels->spinSymbol(reel));
        std::set<int> expected;
        for (int symbol = kFirstSymbol; symbol <= kLastPlainSymbol; ++symbol) expected.insert(symbol);
        expected.insert(reel == 1 ? Wild : Chest);
        EXPECT_EQ(seen, expected) << "reel " << reel + 1;
    }
}

// Without auto play a celebration runs 0.4 s short of its time.
TEST_P(PorpoiseLagoonRound, ACelebrationWithoutAutoPlayIsCutShort) {
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double start = Time::Now();
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    ASSERT_GE(type, kFirstCelebratedType);
    WaitForState<Slot_State_Reset>();
    // The score state's clock runs through the count-up and the celebration; the round's end holds 0.1 s after.
    EXPECT_NEAR(Time::Now() - start, GetAwardShowTime(type) - 0.4 + 0.1, 0.1);
    PlayOut();
}

TEST_P(QuiverCubRound, QuiverCubsClosingPressShowsTheCloseAndSendsOneSpinThreeSecondsLater) {
    Deal("free-games");
    Stake();
    PlayUntil("the closing", [] { return Round().FreeGameRound == 5 && Slot().banner->IsOpen(); });
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    Tap("SpinButton");
    Wait(2.5);
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_FALSE(Scenes::FindNode("FeatureScreen", true)->ActiveInHierarchy());
    Wait(1);
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    ExpectCreditSettled();
}

TEST_P(QuiverCubRound, AfterAQuietCloseQuiverCubsNextPressStillGoesThroughTheClose) {
    Deal("free-games");
    Play();
    const int dealt = RoundsDealt();
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(RoundsDealt(), dealt) << "the press closes the feature first";
    PlayOut();
    EXPECT_EQ(RoundsDealt(), dealt + 1);
    EXPECT_EQ(Round().FreeGameRound, 0);
}

// A build may hold one twin alone; the other's suite then has no test.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PorpoiseLagoonRound);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(QuiverCubRound);
const auto kKindName = [](const testing::TestParamInfo<GameKind>& kind) { return std::string(EnumName(kind.param)); };
INSTANTIATE_TEST_SUITE_P(Built, PorpoiseLagoonRound, testing::ValuesIn(BuiltKindsAmong({GameKind::PorpoiseLagoon})),
                         kKindName);
INSTANTIATE_TEST_SUITE_P(Built, QuiverCubRound, testing::ValuesIn(BuiltKindsAmong({GameKind::QuiverCub})), kKindName);

}  // namespace
}  // namespace gh::streak_line
