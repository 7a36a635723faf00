// Q12Prize takes a tap once its win show has run a tenth of a second, counted from the show's start and not from the
// celebration's: a tap just after the celebration begins ends it, and with it the wait for a tap after a reveal.
#include "engine/Scenes.h"
#include "games/slots/Q12Prize/Manager.h"
#include "rooms/DecoderSteps.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::q12prize {
namespace {

class Q12PrizeRound : public SlotRoundTest<Q12Prize_QvGM_Test> {};

TEST_F(Q12PrizeRound, ATapJustAfterTheCelebrationBeginsEndsTheShow) {
    SignIn();
    Enter("Q12Prize");
    Deal("line");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    Wait(0.05);
    Slot().mBetController->BetClick();
    const double tapped = Time::Now();
    WaitUntil("the show's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 5);
    EXPECT_LT(Time::Now() - tapped, 0.3);
    PlayOut();
    ExpectCreditSettled();
}

// A press that ends a show without a reveal to wait for leaves its lights on until the next spin, as a show that runs
// its time does; the next spin puts them out.
TEST_F(Q12PrizeRound, APressEndsTheShowAndLeavesItsLightsUntilTheNextSpin) {
    SignIn();
    Enter("Q12Prize");
    for (const bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "its time");
        Deal("diagonal");
        Stake();
        WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; }, kRoundTimeout);
        if (pressed) {
            Wait(0.2);
            Slot().mBetController->BetClick();
        }
        WaitUntil("the show's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 5);
        Wait(1);
        EXPECT_TRUE(Slot().reels->Front(4).GetNode().Child("Frame").ActiveSelf());
        Deal("lose");
        Stake();
        WaitUntil("the next roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
        EXPECT_FALSE(Slot().reels->Front(4).GetNode().Child("Frame").ActiveSelf());
        PlayOut();
    }
    ExpectCreditSettled();
}

// BingoNormal rings for a line of three on a row that uncovered no bonus cell and for a short cherry win, never for a
// row that uncovered its bonus cell or a whole grid. Winning cells are lit green, but on such a row, and red round a
// whole grid from the start of its reveal; a row that uncovers its bonus cell is framed whole. Only cherries and bells
// play their win animation.
TEST_F(Q12PrizeRound, TheLightsAndTheirSoundFollowTheKindOfWin) {
    struct Case {
        const char* scenario;
        int rings;
        Cells framed, unframed;
        bool pulses;
        bool rowFramed = false;  // the middle row, whose bonus cell was uncovered
    };
    const Case cases[] = {
        {"diagonal", 1, {0, 4, 8}, {}, false},
        {"cherry", 1, {1}, {}, true},
        {"line", 0, {}, {1, 4, 7}, true, true},
        {"line-bonus", 0, {}, {1, 4, 7}, true, true},
        {"all-alike", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {}, false},
    };
    SignIn();
    Enter("Q12Prize");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.scenario);
        SoundPlays plays;
        Deal(test.scenario);
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
        ReelSet& reels = *Slot().reels;
        const auto framed = [&reels](int cell) { return reels.Front(cell).GetNode().Child("Frame").ActiveSelf(); };
        if (std::string_view(test.scenario) == "all-alike") {
            WaitUntil("the reveal", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
            Wait(0.1);
            for (int cell : test.framed) EXPECT_TRUE(framed(cell)) << "as the reveal begins, cell " << cell;
        }
        WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
        for (int cell : test.framed) EXPECT_TRUE(framed(cell)) << "cell " << cell;
        for (int cell : test.unframed) EXPECT_FALSE(framed(cell)) << "cell " << cell;
        EXPECT_EQ(Slot().rowFrames[0]->ActiveSelf(), test.rowFramed);
        for (int cell : Slot().winShow->Lit()) {
            const Animator* animator = reels.Front(cell).face->Find<Animator>();
            EXPECT_EQ(animator != nullptr && animator->IsIn("Win"), test.pulses) << "cell " << cell;
        }
        PlayOut();
        EXPECT_EQ(plays.Of(Q12Prize_Sound::Q12Prize_BingoNormal), test.rings);
        ExpectCreditSettled();
    }
}

// A win whose ring is still playing, from the show before, does not start it again.
TEST_F(Q12PrizeRound, BingoNormalDoesNotStartOverItself) {
    SignIn();
    Enter("Q12Prize");
    Deal("cherry");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    GameAudio().PlaySound_Loop(Q12Prize_Sound::Q12Prize_BingoNormal);  // held playing through the show
    SoundPlays plays;
    WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
    EXPECT_EQ(plays.Of(Q12Prize_Sound::Q12Prize_BingoNormal), 0);
    GameAudio().StopSound(Q12Prize_Sound::Q12Prize_BingoNormal);
    PlayOut();
    ExpectCreditSettled();
}

// Bonus cells play the win animation of cherries and bells only: a whole grid of bells on each tier it lit, a row of
// bells on its bonus cell when that matched. All of it stops as the show closes.
TEST_F(Q12PrizeRound, BonusCellsPlayTheBellsAnimation) {
    const struct {
        const char* scenario;
        std::array<bool, kTiers> pulses;
    } cases[] = {
        {"line-bonus", {true, false, false}},
        {"line", {false, false, false}},
        {"all-bells-x3", {true, true, false}},
        {"all-alike-x3", {false, false, false}},
    };
    SignIn();
    Enter("Q12Prize");
    const auto pulsing = [](int tier) {
        const Animator* animator = Slot().bonusReels->Front(kTierCell[tier]).face->Find<Animator>();
        return animator != nullptr && animator->IsIn("Win");
    };
    for (const auto& [scenario, pulses] : cases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
        for (int tier = 0; tier < kTiers; ++tier) EXPECT_EQ(pulsing(tier), pulses[tier]) << "tier " << tier;
        PlayOut();
        for (int tier = 0; tier < kTiers; ++tier) EXPECT_FALSE(pulsing(tier)) << "at rest, tier " << tier;
        ExpectCreditSettled();
    }
}

// The song stops for the whole grid's panel and comes back as the panel closes, 10 s later.
TEST_F(Q12PrizeRound, TheSongComesBackAsTheWholeGridsPanelCloses) {
    SignIn();
    Enter("Q12Prize");
    Deal("all-alike");
    Stake();
    WaitUntil("the panel", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double opened = Time::Now();
    Wait(1.1);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(Q12Prize_Song::Q12Prize_BG));
    WaitUntil("the panel closes", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 10, 0.1);
    Wait(0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Q12Prize_Song::Q12Prize_BG));
    PlayOut();
    ExpectCreditSettled();
}

// A press during a whole grid's count-up shows the win whole; the panel still comes for its 10 s, takes no press, and
// the show ends as it closes: no second press is waited for.
TEST_F(Q12PrizeRound, APressDuringAWholeGridsCountUpEndsTheShowAsThePanelCloses) {
    SignIn();
    Enter("Q12Prize");
    Deal("all-alike");
    Stake();
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() > 0; }, kRoundTimeout);
    Slot().mBetController->BetClick();
    WaitUntil("the panel", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Slot().SeverTotalWin);
    WaitUntil("the panel closes", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 10, 0.1);
    WaitUntil("the show's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 5);
    EXPECT_NEAR(Time::Now() - opened, 10.15, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A whole grid's win counts up before its panel comes, and the panel writes it whole. The reveal lights the machine and
// puts the uncovered cells on gold; all of it goes out as the show is closed, not at the next spin.
TEST_F(Q12PrizeRound, AWholeGridCountsUpBeforeItsPanelAndItsLightsGoOutWithTheShow) {
    SignIn();
    Enter("Q12Prize");
    Deal("all-alike-x2");
    Stake();
    WaitUntil("the reveal", [] { return Slot().machineLights->ActiveSelf(); }, kRoundTimeout);
    WaitUntil("the first cover", [] { return Slot().goldPanels[0]->ActiveSelf(); });
    EXPECT_FALSE(Slot().goldPanels[1]->ActiveSelf());
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() > 0; }, kRoundTimeout);
    EXPECT_FALSE(Slot().banner->IsOpen());
    EXPECT_LT(MainUser().ArtWinCredit(), Slot().SeverTotalWin);
    WaitUntil("the panel", [] { return Slot().banner->IsOpen(); });
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Slot().SeverTotalWin);
    EXPECT_EQ(Slot().banner->Headline()->GetText(), ScoreText(Slot().SeverTotalWin));
    EXPECT_EQ(Scenes::FindNode("BannerTitle")->Get<Text>().GetText(), "") << "the panel writes the win alone";
    EXPECT_TRUE(Slot().spotlight->ActiveSelf());
    PlayOut();
    EXPECT_FALSE(Slot().spotlight->ActiveSelf());
    EXPECT_FALSE(Slot().machineLights->ActiveSelf());
    for (int tier = 0; tier < kTiers; ++tier) {
        EXPECT_FALSE(Slot().gridLeds[tier]->ActiveSelf()) << "tier " << tier;
        EXPECT_FALSE(Slot().goldPanels[tier]->ActiveSelf()) << "tier " << tier;
        EXPECT_FALSE(Slot().magic[tier]->ActiveSelf()) << "tier " << tier;
    }
    ExpectCreditSettled();
}

// A reveal starts as the last cell lands, and the win show half a second after the reveal.
TEST_F(Q12PrizeRound, TheRevealStartsAsTheLastCellLandsAndTheShowHalfASecondAfterIt) {
    SignIn();
    Enter("Q12Prize");
    Deal("all-alike");
    Stake();
    WaitUntil("the roll", [] { return !Slot().reels->AtRest(); }, kRoundTimeout);
    WaitUntil("the last cell", [] { return Slot().reels->AtRest(); }, kRoundTimeout);
    const double landed = Time::Now();
    WaitUntil("the reveal", [] { return Slot().machineLights->ActiveSelf(); });
    EXPECT_LT(Time::Now() - landed, 0.1);
    WaitUntil("the bonus cell's roll", [] { return !Slot().bonusReels->AtRest(); });
    WaitUntil("the reveal's end", [] { return Slot().bonusReels->AtRest(); });
    const double revealed = Time::Now();
    WaitUntil("the win show", [] { return !Slot().winShow->Lit().empty(); });
    EXPECT_NEAR(Time::Now() - revealed, 0.5, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// Once a reveal has been shown under automatic play, a show without automatic play waits for the player's press even
// without a reveal of its own; after that press the next one ends by itself.
TEST_F(Q12PrizeRound, AfterAnAutomaticRevealTheNextManualShowWaitsForAPress) {
    SignIn();
    Enter("Q12Prize");
    Deal("all-alike");
    Deal("diagonal");
    Deal("diagonal");
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("the next spin", [this] { return Game().PaidRounds() == 2; }, kRoundTimeout);
    Tap("SpinButton");  // stops automatic play
    ASSERT_FALSE(UserInterfaceInfo().CheckAuto());
    WaitUntil("its show", [] { return Slot().winShow->AwardEnd; }, kRoundTimeout);
    Wait(6);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "waiting for the press";
    PlayOut();
    Stake();
    WaitUntil("the third show", [] { return Slot().winShow->AwardEnd; }, kRoundTimeout);
    WaitUntil("its end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, 6);
    PlayOut();
    ExpectCreditSettled();
}

// Under automatic play, once a line of three has won, the show ends on its own clock: the celebration's time counts
// from the show's start, the count-up within it, and the end comes a tenth of a second after the later of the two.
TEST_F(Q12PrizeRound, AutomaticPlayEndsTheShowOnItsOwnClock) {
    SignIn();
    Enter("Q12Prize");
    Deal("line");
    Deal("lose");
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("the win show", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
    const double shown = Time::Now();
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() >= Slot().SeverTotalWin; });
    const double countedUp = Time::Now() - shown;
    EXPECT_GT(countedUp, 0.2) << "the count-up takes its time";
    const double celebration = GetAwardShowTime(GetAwardShowType(Slot().SeverTotalWin));
    WaitUntil("the show's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
    EXPECT_NEAR(Time::Now() - shown, std::max(countedUp, celebration) + 0.1, 0.1);
    Tap("SpinButton");  // stops automatic play
    PlayOut();
    ExpectCreditSettled();
}

// The first cell takes its stop half a second into the roll and rings as it starts to land, before any cell has
// landed. The bonus cell of a revealed row starts the roll's loop, which the roll's next tick stops, and rings as it
// takes its own stop, 3.3 s into its roll.
TEST_F(Q12PrizeRound, ACellRingsAsItTakesItsStop) {
    SignIn();
    Enter("Q12Prize");
    Deal("line-bonus");
    Stake();
    const SoundPlays plays;
    WaitUntil("the roll", [] { return !Slot().reels->AtRest(); }, kRoundTimeout);
    const double rolled = Time::Now();
    WaitUntil("the first ring", [&] { return plays.Of(Q12Prize_Sound::Q12Prize_SpinStop) > 0; });
    EXPECT_NEAR(Time::Now() - rolled, 0.5, 0.05);
    EXPECT_EQ(Slot().reels->rollEnd, 0);
    const auto loops = [&plays] {
        return plays.Of(Q12Prize_Sound::Q12Prize_Reel_01) + plays.Of(Q12Prize_Sound::Q12Prize_Reel_02);
    };
    WaitUntil("the grid at rest", [] { return Slot().reels->AtRest(); }, kRoundTimeout);
    const int gridLoops = loops();
    WaitUntil("the bonus cell's roll", [] { return !Slot().bonusReels->AtRest(); }, kRoundTimeout);
    const double bonusRolled = Time::Now();
    EXPECT_EQ(loops(), gridLoops + 1);
    Wait(0.1);
    EXPECT_FALSE(GameAudio().IsSoundPlaying(Q12Prize_Sound::Q12Prize_Reel_01) ||
                 GameAudio().IsSoundPlaying(Q12Prize_Sound::Q12Prize_Reel_02));
    const int before = plays.Of(Q12Prize_Sound::Q12Prize_SpinStop);
    WaitUntil("its ring", [&] { return plays.Of(Q12Prize_Sound::Q12Prize_SpinStop) > before; });
    EXPECT_NEAR(Time::Now() - bonusRolled, 3.3, 0.05);
    EXPECT_FALSE(Slot().bonusReels->AtRest());
    PlayOut();
    ExpectCreditSettled();
}

// The song is not checked at idle: once stopped, it comes back only with the next spin's start.
TEST_F(Q12PrizeRound, TheSongComesBackWithASpinNotAtIdle) {
    SignIn();
    Enter("Q12Prize");
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    GameAudio().StopSong(Q12Prize_Song::Q12Prize_BG, false);
    PlayOut();
    Wait(1);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(Q12Prize_Song::Q12Prize_BG)) << "at idle";
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(Q12Prize_Song::Q12Prize_BG)) << "as the spin starts";
    PlayOut();
    ExpectCreditSettled();
}

// Two rows whose bonus cells do not match close their covers together, and ring once.
TEST_F(Q12PrizeRound, CoversThatCloseTogetherRingOnce) {
    SignIn();
    Enter("Q12Prize");
    Deal("two-rows-shut");
    Stake();
    const SoundPlays plays;
    WaitUntil("the win show", [] { return !Slot().winShow->Lit().empty(); }, kRoundTimeout);
    EXPECT_EQ(plays.Of(Q12Prize_Sound::Q12Prize_CoverClose), 1);
    PlayOut();
    ExpectCreditSettled();
}

// The next spin's start stops the MegaWin loop of a celebration, but in the developer's test mode.
TEST_F(Q12PrizeRound, OnlyTheDevelopersTestModeKeepsTheMegaWinLoopIntoTheNextSpin) {
    SignIn();
    Enter("Q12Prize");
    for (const bool testMode : {false, true}) {
        SCOPED_TRACE(testMode ? "test mode" : "play");
        Deal("big-win");
        Stake();
        WaitUntil(
            "the loop", [] { return GameAudio().IsSoundPlaying(Q12Prize_Sound::Q12Prize_MegaWin); }, kRoundTimeout);
        Slot().TsetStaticVar = testMode;
        PlayOut();
        Deal("lose");
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
        Slot().TsetStaticVar = false;
        EXPECT_EQ(GameAudio().IsSoundPlaying(Q12Prize_Sound::Q12Prize_MegaWin), testMode);
        GameAudio().StopSound(Q12Prize_Sound::Q12Prize_MegaWin);
        PlayOut();
    }
    ExpectCreditSettled();
}

// The spin waits for the grid's nine cells, and no more: the bonus column is not waited for.
TEST_F(Q12PrizeRound, NineCellsEndTheWaitForTheResult) {
    SignIn();
    Enter("Q12Prize");
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence, .times = 1});
    WaitUntil("the spin button", [] { return Flags().準備完成; });
    Slot().mBetController->BetClick();
    WaitUntil("the bet", [] { return Flags().WaitServerLock; });
    for (const int cells : {8, 9}) {
        SCOPED_TRACE(cells);
        Round().SlotInfo = decode::ToCells(std::vector<int>(cells, Cherry));
        Wait(0.1);
        EXPECT_EQ(Flags().WaitServerLock, cells == 8);
    }
}

}  // namespace
}  // namespace gh::q12prize
