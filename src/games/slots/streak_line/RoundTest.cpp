// What the twins do beyond the kit's round: the suspense on the fourth reel, and QuiverCub's closing press.
#include <set>

#include "engine/Scenes.h"
#include "games/slots/streak_line/StreakGame.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::streak_line {
namespace {

class StreakLineRound : public SlotRoundTest<StreakGame> {
protected:
    void Open(const char* game) {
        if (!Server().Describe(game == std::string("QuiverCub") ? GameKind::QuiverCub : GameKind::PorpoiseLagoon)) {
            GTEST_SKIP() << game << " is not built";
        }
        SignIn();
        Enter(game);
    }
};

TEST_F(StreakLineRound, TheWildOnReelTwoHoldsReelFourFiveSecondsExceptInTurbo) {
    Open("PorpoiseLagoon");
    const double plain = SecondsOfRoll("lose");
    EXPECT_NEAR(plain, 5 * 0.5 + 0.4, 0.2) << "half a second a reel, and the last one's landing";
    EXPECT_NEAR(SecondsOfRoll("warning") - plain, 5, 0.1);
    Tap("TurboButton");
    EXPECT_LT(SecondsOfRoll("warning"), 1.2);
}

TEST_F(StreakLineRound, FeatureSpinsStandTheStreakReelsWildAndChargeNothing) {
    Open("PorpoiseLagoon");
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
TEST_F(StreakLineRound, TheWildBlursPastOnlyOnTheStreakReels) {
    Open("PorpoiseLagoon");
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
TEST_F(StreakLineRound, ACelebrationWithoutAutoPlayIsCutShort) {
    Open("PorpoiseLagoon");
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

TEST_F(StreakLineRound, QuiverCubsClosingPressShowsTheCloseAndSendsOneSpinThreeSecondsLater) {
    Open("QuiverCub");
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

TEST_F(StreakLineRound, AfterAQuietCloseQuiverCubsNextPressStillGoesThroughTheClose) {
    Open("QuiverCub");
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

}  // namespace
}  // namespace gh::streak_line
