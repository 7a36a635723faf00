#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "games/slots/SunnyPoult/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/RoundFlags.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::sunny_poult {
namespace {

class SunnyPoultRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyPoult");
    }

    static SunnyPoult_QvGM& Slot() { return *Scenes::Find<SunnyPoult_QvGM>(); }
    void WaitForRoll() {
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    }
};

// Every round celebrates its own win and lets the celebration run on while the game waits: the score holds it only
// a moment, and the next round closes it.
TEST_F(SunnyPoultRound, ARoundsCelebrationRunsOnUntilTheNextRound) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", celebrating, kRoundTimeout);
    const double start = Time::Now();
    WaitUntil("rest", [this] { return Game().IsAtRest(); });
    EXPECT_LT(Time::Now() - start, 4) << "the celebration's own ten seconds are not waited for";
    EXPECT_TRUE(celebrating());
    Deal("lose");
    Stake();
    WaitForRoll();
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// The round that opens the free game celebrates its own win, and the celebration plays on under the announcement
// until the first free round starts. The announcement opens with the score, shows 4 s, and the first free round
// starts 1.4 s after it.
TEST_F(SunnyPoultRound, TheOpeningRoundsCelebrationPlaysOnUnderTheAnnouncement) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("free-games-celebrated");
    Stake();
    WaitUntil("the announcement", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double opened = Time::Now();
    EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>()) << "announced with the score";
    WaitUntil("the celebration", celebrating);
    bool closed = false;
    PlayUntil("the first free round", [&] {
        if (Slot()._S->Is<Slot_State_RollRun>()) return true;
        closed |= !celebrating();
        return false;
    });
    EXPECT_FALSE(closed) << "closed before the first free round";
    EXPECT_NEAR(Time::Now() - opened, 5.4, 0.1) << "4 s of announcement, and 1.4 s after it";
    EXPECT_TRUE(IsFreeSpin());
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// A round of eggs celebrates its own win, by the kind of all that the server pays it; the celebration is closed
// before the eggs.
TEST_F(SunnyPoultRound, ARoundOfEggsCelebratesItsOwnWinUntilTheEggs) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("eggs-win");
    Stake();
    WaitUntil("the celebration", celebrating, kRoundTimeout);
    Wait(1.6);  // the figure's count
    ASSERT_TRUE(celebrating());
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(Game().ServerWin() - Round().JpGamePoint)) << "the prize is left out";
    PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

// A round of eggs that wins nothing of its own has neither win sound nor celebration, whatever the prize.
TEST_F(SunnyPoultRound, ARoundThatWinsOnlyItsEggsIsQuietUntilTheEggs) {
    Deal("eggs-alone");
    Stake();
    bool sounded = false;
    bool celebrated = false;
    PlayUntil("the eggs", [&] {
        sounded |= GameAudio().IsSoundPlaying(SunnyPoult_Sound::WinBGM_01);
        celebrated |= Slot().mBigWinArtController->IsOpen;
        return Slot().jackpotPick->root->ActiveSelf();
    });
    EXPECT_FALSE(sounded);
    EXPECT_FALSE(celebrated);
    PlayOut();
    ExpectCreditSettled();
}

// The win and the credit keep their figures for 0.8 s of the score and then take the server's at once; in turbo they
// take them as the score begins.
TEST_F(SunnyPoultRound, TheWinShowsWholeOnceItsWaitIsOver) {
    struct Case {
        bool turbo;
        double unchangedUntil, shownBy;
    };
    for (const Case& test : {Case{false, 0.7, 0.9}, Case{true, 0, 0.05}}) {
        SCOPED_TRACE(test.turbo ? "turbo" : "no turbo");
        UserInterfaceInfo().IsQuick = test.turbo;
        Deal("big-win");
        Stake();
        WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); }, kRoundTimeout);
        if (test.unchangedUntil > 0) {
            Wait(test.unchangedUntil);
            EXPECT_EQ(MainUser().ArtWinCredit(), 0) << "no count-up";
        }
        Wait(test.shownBy - test.unchangedUntil);
        EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Game().ServerWin());
        PlayOut();
        ExpectCreditSettled();
    }
}

// A free round celebrates its own win; the free game's total is not celebrated, and the last round's celebration
// is closed before the settlement.
TEST_F(SunnyPoultRound, FreeRoundsCelebrateTheirOwnWinAndTheTotalNone) {
    const auto celebrating = [] { return Slot().mBigWinArtController->IsOpen; };
    Deal("free-big-win");
    Stake();
    PlayUntil("the first free round's celebration", [&] { return IsFreeSpin() && celebrating(); });
    EXPECT_EQ(Round().FreeGameRound, 1);
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(celebrating());
    bool celebrated = false;
    PlayUntil("the free game's end", [&] {
        celebrated |= celebrating();
        return Game().IsAtRest();
    });
    EXPECT_FALSE(celebrated) << "no celebration of the total";
    ExpectCreditSettled();
}

// The eggs show their prize on a panel of their own; no celebration follows them.
TEST_F(SunnyPoultRound, NoCelebrationFollowsTheEggs) {
    Deal("eggs-4");
    Stake();
    PlayUntil("the eggs", [] { return Slot().jackpotPick->root->ActiveSelf(); });
    bool celebrated = false;
    PlayUntil("rest", [&] {
        celebrated |= Slot().mBigWinArtController->IsOpen;
        return Game().IsAtRest();
    });
    EXPECT_FALSE(celebrated);
    ExpectCreditSettled();
}

// The spin button takes no tap while the eggs or the free game's settlement show.
TEST_F(SunnyPoultRound, TheSpinButtonWaitsForTheEggsAndTheSettlement) {
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"eggs-4", [] { return Slot().jackpotPick->root->ActiveSelf(); }},
        {"free-scatter-10", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); }},
    };
    for (const auto& [scenario, showing] : cases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the show", showing);
        const int dealt = RoundsDealt();
        TryTap("SpinButton");
        Wait(1);
        EXPECT_EQ(RoundsDealt(), dealt);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Taken up again, a free game waits for the first tap; the spins after it start by themselves, free.
TEST_F(SunnyPoultRound, AResumedFreeGameWaitsForTheFirstTapOnly) {
    Deal("free-scatter-10");
    Stake();
    PlayUntil("the third free spin", [] { return Round().FreeGameRound == 3; });
    KillClient();
    SignIn();
    TakeSeat("SunnyPoult");
    const int dealt = RoundsDealt();
    Wait(4);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin starts by itself";
    EXPECT_TRUE(IsFreeSpin() || Round().FreeGameAction);

    const double credit = Server().account().balance;
    Tap("SpinButton");
    PlayUntil("two more free spins", [&] { return RoundsDealt() >= dealt + 2; });
    PlayOut();
    EXPECT_EQ(Round().FreeGameAction, false);
    EXPECT_GE(Server().account().balance, credit) << "the free spins cost nothing";
    ExpectCreditSettled();
}

// Taken up again after the server has dealt the last free spin, the game opens at rest, and the next tap is a paid
// spin.
TEST_F(SunnyPoultRound, AFreeGameWhoseSpinsAreAllDealtIsNotTakenUpAgain) {
    Deal("free-scatter-10");
    Stake();
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; });
    KillClient();
    SignIn();
    TakeSeat("SunnyPoult");
    const int dealt = RoundsDealt();
    Wait(4);
    EXPECT_EQ(RoundsDealt(), dealt) << "no spin starts by itself";
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_TRUE(Game().IsAtRest());
    ExpectCreditSettled();

    const double credit = Server().account().balance;
    Play();
    EXPECT_LT(Server().account().balance, credit + Game().ServerWin() + 1e-9) << "the next spin is paid";
}

}  // namespace
}  // namespace gh::sunny_poult
