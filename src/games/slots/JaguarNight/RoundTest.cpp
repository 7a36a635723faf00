// JaguarNight's settlement brings the base song back at once, and the game rests twelve seconds before the next
// round. Every round celebrates its own win, and a tap in a celebration's first tenth of a second is dropped.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/JaguarNight/Manager.h"
#include "games/slots/JaguarNight/Sounds.h"
#include "slot/RoundChecks.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::jaguar_night {
namespace {

class JaguarNightRound : public SlotRoundTest<JaguarNight_QvGM_Test> {
protected:
    void SetUp() override {
        SignIn();
        Enter("JaguarNight");
    }

    // A tap on the spin button, which passes it on only when the game lets it.
    static void TapSpin() { Slot().mBetController->BetClick(); }

    // Waits for the next celebration and returns how long it stood.
    double CelebrationSeconds() {
        WaitUntil("a celebration", [] { return Slot().winShow->AwardEnd; });
        const double start = Time::Now();
        WaitUntil("its end", [] { return !Slot().winShow->AwardEnd; });
        return Time::Now() - start;
    }
};

TEST_F(JaguarNightRound, TheSettlementBringsTheBaseSongBackAndTheGameRestsTwelveSeconds) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    Wait(1.5);  // the free game's song fades out first
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_NormalGameBGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(JaguarNight_Song::JN_FreeGameBGM));
    WaitUntil("the end of the settlement", [] { return !Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 6, 0.3);
    WaitUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_GE(Time::Now() - opened, 12 - 0.3);
    ExpectCreditSettled();
}

// The round that opens the free game and each free round are celebrated by what they alone won.
TEST_F(JaguarNightRound, TheRoundThatOpensTheFreeGameAndEachFreeRoundCelebrateTheirOwnWin) {
    Deal("free-games");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    ASSERT_GT(MainUser().GameWinCredit(), 0) << "three moons pay";
    EXPECT_GE(CelebrationSeconds(), 0.5 - 0.05);
    PlayUntil("the first free round's show", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_GT(MainUser().GameWinCredit(), 0);
    EXPECT_GE(CelebrationSeconds(), 0.5 - 0.05);
    PlayUntil("the free game's end", [] { return !Slot().freeGame.bonusTime && Slot().IsAtRest(); });
    ExpectCreditSettled();
}

// The guard counts from the celebration's start, though the count-up before it ran near two seconds.
TEST_F(JaguarNightRound, ATapInACelebrationsFirstTenthIsDroppedAndALaterOneEndsIt) {
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const auto celebrating = [] { return GameAudio().IsSoundPlaying(Slot().cues.celebration); };
    ASSERT_TRUE(celebrating());
    Wait(0.05);
    TapSpin();
    Wait(0.3);
    EXPECT_TRUE(celebrating()) << "dropped";
    TapSpin();
    Wait(0.1);
    EXPECT_FALSE(celebrating()) << "ended";
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::jaguar_night
