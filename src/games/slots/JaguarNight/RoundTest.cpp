// JaguarNight's settlement brings the base song back at once, and the game rests twelve seconds before the next
// round.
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

}  // namespace
}  // namespace gh::jaguar_night
