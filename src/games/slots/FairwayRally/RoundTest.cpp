#include "core/Stores.h"
#include "engine/Scenes.h"
#include "games/slots/FairwayRally/Manager.h"
#include "games/slots/FairwayRally/Rules.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::fairway {
namespace {

class FairwayRallyRound : public SlotRoundTest<FairwayRally_QvGM_NewG> {
protected:
    void SetUp() override {
        SignIn();
        Enter("FairwayRally");
    }
};

// Before the first round the reels show beer to catfish only. In turbo the five reels are told to stop together half
// a second in, and their landing rings once.
TEST_F(FairwayRallyRound, TheFirstBoardAndTheTurboStop) {
    for (int symbol : Slot().reels->mResult) {
        EXPECT_GE(symbol, 啤酒);
        EXPECT_LE(symbol, 鯰魚);
    }
    Tap("TurboButton");
    // The stop order half a second in, then the landing's own half second.
    EXPECT_NEAR(SecondsOfRoll("lose"), 0.5 + 0.48, 0.1);
    Deal("lose");
    Stake();
    EXPECT_EQ(StartsUntilTheReelsRest(Fairway_Sound::卷軸停止).heard, 1);
    PlayOut();
    ExpectCreditSettled();
}

// The room's pay table, as the practice hall answers it, is the game's own, keyed symbol x 10 + count.
TEST_F(FairwayRallyRound, TheRoomsPayTableIsTheGamesOwn) {
    for (int award : {白球 * 10 + 3, 雙球 * 10 + 5, 球鞋 * 10 + 2, 啤酒 * 10 + 1}) {
        ASSERT_TRUE(Room().MagnificationForm.contains(award)) << award;
        EXPECT_EQ(Room().MagnificationForm.at(award), AwardRate(award)) << award;
    }
    EXPECT_EQ(Room().MagnificationForm.at(白球 * 10 + 3), 50);
}

// In automatic play a rack's count-down shows 15 down to 0, a second a step, rings as it shows 4, and picks a club of
// its own a second after 0. The hole's title comes a second after the ball drops.
TEST_F(FairwayRallyRound, TheCountDownPicksASecondAfterZero) {
    Deal("small-game");
    Tap("AutoButton");
    Stake();
    const SoundPlays plays;
    WaitUntil("the woods", [] { return Slot().clubs[0]->root->ActiveInHierarchy(); }, kRoundTimeout);
    const double open = Time::Now();
    EXPECT_EQ(TextOf("ClubCountDown"), "15");
    WaitUntil("the bell", [&] { return plays.Of(Fairway_Sound::布鼓鐘) > 0; }, 20);
    EXPECT_NEAR(Time::Now() - open, 11, 0.1);
    Wait(15.5 - (Time::Now() - open));
    EXPECT_EQ(TextOf("ClubCountDown"), "0");
    WaitUntil("the pick", [] { return Slot().clubs[0]->picked >= 0; }, 5);
    EXPECT_NEAR(Time::Now() - open, 16, 0.1);
    WaitUntil("the ball in the hole", [&] { return plays.Of(Fairway_Sound::拍手歡呼) > 0; }, 2 * 17 + 10);
    EXPECT_EQ(plays.Of(Fairway_Sound::閃亮光芒), 3 + 1) << "three clubs and the swing sparkle as they reach the bag";
    EXPECT_FALSE(Slot().holeTitle->ActiveSelf());
    Wait(1.1);
    EXPECT_TRUE(Slot().holeTitle->ActiveSelf());
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// The prize counts up to its amount and never writes more than it, and is written whole within five seconds.
TEST_F(FairwayRallyRound, ThePrizeCountsUpToItsAmountAndNoFurther) {
    // A bet large enough that a step of the count is worth more than a cent.
    Tap("BetButton");
    for (int step = 0; step < 4; ++step) Tap("LineBetPlus");
    Tap("BetButton");
    Deal("small-game");
    Tap("AutoButton");
    Stake();
    WaitUntil("the ball in the hole", [] { return Slot().holeTitle->ActiveInHierarchy(); }, 120);
    UserInterfaceInfo().AutoReset();
    const double prize = Round().SubGameBonus;
    ASSERT_GT(prize, 0);
    const auto written = [] {
        std::string text = Slot().prizeText->GetText();
        std::erase(text, ',');
        return std::stod(text);
    };
    const double start = Time::Now();
    double most = 0;
    WaitUntil("the trophy", [&] {
        most = std::max(most, written());
        return Slot().trophy->ActiveSelf();
    });
    EXPECT_LE(Time::Now() - start, 5.1);
    EXPECT_EQ(most, prize);
    EXPECT_EQ(Slot().prizeText->GetText(), ScoreText(prize));
    PlayOut();
    ExpectCreditSettled();
}

// A tap on a club brings the count to 0 on the next tick. The next rack opens a second after the tap with the count
// back at 15, but the count keeps the ticks of the hole's start: the next rack picks by itself on the sixteenth tick
// after its opening, not sixteen seconds after it.
TEST_F(FairwayRallyRound, TheCountRunsOnFromRackToRack) {
    Deal("small-game");
    Tap("AutoButton");
    Stake();
    WaitUntil("the woods", [] { return Slot().clubs[0]->root->ActiveInHierarchy(); }, kRoundTimeout);
    const double open = Time::Now();
    Wait(2.5);
    EXPECT_EQ(TextOf("ClubCountDown"), "13");
    Tap("Pick1");
    Wait(0.3);
    EXPECT_EQ(TextOf("ClubCountDown"), "13") << "until the next tick";
    Wait(0.4);
    EXPECT_EQ(TextOf("ClubCountDown"), "0");
    WaitUntil("the irons", [] { return Slot().clubs[1]->root->ActiveInHierarchy(); });
    EXPECT_NEAR(Time::Now() - open, 3.5, 0.1);
    EXPECT_EQ(TextOf("ClubCountDown"), "15");
    WaitUntil("an iron of its own", [] { return Slot().clubs[1]->picked >= 0; }, 20);
    EXPECT_NEAR(Time::Now() - open, 4 + 16, 0.1);
    UserInterfaceInfo().AutoReset();
    PlayOut();
    ExpectCreditSettled();
}

// The bag's club slots are empty as a hole begins; the swing's slot shows its mark from the first swing on, through
// the holes that follow.
TEST_F(FairwayRallyRound, TheSwingsSlotKeepsItsMarkFromHoleToHole) {
    const auto shows = [](int slot, std::string_view picture) {
        return Slot().bagSlots.at(slot)->sprite == FindSprite(picture);
    };
    for (const char* swing : {"BagSlot", "SwingMark"}) {
        SCOPED_TRACE(swing);
        Deal("small-game");
        Stake();
        WaitUntil("the woods", [] { return Slot().clubs[0]->root->ActiveInHierarchy(); }, kRoundTimeout);
        for (int slot = 0; slot < kClubStages; ++slot) EXPECT_TRUE(shows(slot, "BagSlot")) << slot;
        EXPECT_TRUE(shows(kClubStages, swing));
        PlayOut();
        EXPECT_TRUE(shows(kClubStages, "SwingMark"));
        ExpectCreditSettled();
    }
}

// Each winning line writes its own win beside its drawing, from its L or its R end.
TEST_F(FairwayRallyRound, EachWinningLineWritesItsWin) {
    for (const char* scenario : {"l-line", "r-line", "double-ball"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
        WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
        const Node& tags = Slot().reels->GetNode().Child("WinShow/Tags");
        std::multiset<std::string> written, wins;
        for (int i = 0; i < tags.ChildCount(); ++i) written.insert(tags.Child(i).Get<Text>().GetText());
        for (const Win& win : Slot().outcome.wins) wins.insert(ScoreText(win.amount));
        EXPECT_FALSE(wins.empty());
        EXPECT_EQ(written, wins);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Without auto play a win under 50 times the bet celebrates 0.1 s, 0.4 s less than the half second it has in auto
// play.
TEST_F(FairwayRallyRound, ASmallWinsCelebrationIsShorterWithoutAutoPlay) {
    Deal("win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; }, kRoundTimeout);
    const double start = Time::Now();
    WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; });
    EXPECT_NEAR(Time::Now() - start, 0.1, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// A celebration lasts its whole time from its own start, however long the count-up before it ran, and the count-up
// runs until the win is whole: a big win, without auto play, 0.4 s short of its time, then the 0.1 s before the
// round's end.
TEST_F(FairwayRallyRound, ACelebrationRunsItsWholeTimeAfterTheCountUp) {
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    const double score = Time::Now();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    const double start = Time::Now();
    ASSERT_GT(start - score, 1) << "a count-up long enough to show the fault";
    EXPECT_EQ(MainUser().ArtWinCredit(), MainUser().GameWinCredit());
    const float seconds = GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit())) - 0.4f;
    WaitUntil("the celebration's end", [] { return !Slot().winShow->AwardEnd; }, seconds + 1);
    EXPECT_NEAR(Time::Now() - start, seconds, 0.05);
    WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_NEAR(Time::Now() - start, seconds + 0.1, 0.06);
    PlayOut();
    ExpectCreditSettled();
}

// A big win's celebration, and the round with it, runs its whole time from its own start whatever was tapped before
// it or in its first second: a tap that ends the count-up, and a tap half a second into the celebration, which the
// spin button doesn't take.
TEST_F(FairwayRallyRound, ATapBeforeTheCelebrationOrInItsFirstSecondDoesNotShortenIt) {
    for (const bool tapsInCountUp : {true, false}) {
        SCOPED_TRACE(tapsInCountUp ? "a tap in the count-up" : "a tap in the first second");
        Deal("big-win");
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        if (tapsInCountUp) {
            Wait(0.6);
            Tap("SpinButton");
        }
        WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
        const double start = Time::Now();
        if (!tapsInCountUp) {
            Wait(0.5);
            Tap("SpinButton");
        }
        const float seconds = GetAwardShowTime(GetAwardShowType(MainUser().GameWinCredit())) - 0.4f;
        WaitUntil("the celebration's end", [] { return !Slot().winShow->AwardEnd; }, seconds + 1);
        EXPECT_NEAR(Time::Now() - start, seconds, 0.05);
        WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_NEAR(Time::Now() - start, seconds + 0.1, 0.06);
        PlayOut();
        ExpectCreditSettled();
    }
}

// A line from the right shows the drawing of its twin from the left: the same path in the same colour.
TEST_F(FairwayRallyRound, ALineAndItsTwinAreOneDrawing) {
    Deal("r-line");
    Stake();
    WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
    const std::vector<Win>& wins = Slot().outcome.wins;
    ASSERT_TRUE(std::ranges::any_of(wins, [](const Win& win) { return win.line == 1 + kLinePairs; }));
    const auto& paths = Slot().reels->GetNode().Child("Lines").Get<LineArt>().paths;
    ASSERT_EQ(paths.size(), wins.size());
    for (std::size_t i = 0; i < wins.size(); ++i) {
        const int twin = (wins[i].line - 1) % kLinePairs;
        EXPECT_EQ(paths[i].color, LineColor(twin + 1)) << wins[i].line;
        const PayLine& drawn = FairwayLines()[twin];
        EXPECT_EQ(paths[i].points[1], Slot().reels->CellPosition(drawn.front())) << wins[i].line;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A tap that ends a celebration brings the small game at once, with no wait of 3.1 s before it.
TEST_F(FairwayRallyRound, ATapThatEndsTheCelebrationBringsTheSmallGameAtOnce) {
    Deal("small-game-big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    Wait(1.2);  // past the first second, in which no tap is taken
    Tap("SpinButton");
    const double tapped = Time::Now();
    WaitUntil("the small game", [] { return Slot().clubs[0]->root->ActiveSelf(); });
    EXPECT_LT(Time::Now() - tapped, 0.5);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::fairway
