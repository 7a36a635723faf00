// The songs and times of a SunnyShore series: the base song stops for the start banner and the free games' song
// comes with the first free spin; a finished series is celebrated a second after it is over.
#include "core/audio/SysAudioHelper.h"
#include "engine/Time.h"
#include "games/slots/SunnyShore/Manager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::sunny_shore {
namespace {

class SunnyShoreRound : public SlotRoundTest<SunnyShore_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyShore");
    }

    static bool Playing(const AudioTag& song) { return GameAudio().IsSpecialSongPlaying(song); }
};

TEST_F(SunnyShoreRound, TheSeriesSongsComeInTheirOrderAndItsCelebrationSevenSecondsAfterTheSettlement) {
    ASSERT_TRUE(Playing(Slot().cues.normalSong));
    Deal("teaser");
    Stake();
    WaitUntil("the start banner", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    Wait(1.5);
    EXPECT_FALSE(Playing(Slot().cues.normalSong)) << "the base song gives way to the title's sound";
    EXPECT_FALSE(Playing(Slot().cues.freeSong));
    WaitUntil("the first free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(Time::Now() - opened, 5 + 3.5, 0.2);
    EXPECT_TRUE(Playing(Slot().cues.freeSong));

    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double settled = Time::Now();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_NEAR(Time::Now() - settled, 5 + 1 + 1, 0.2);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    PlayOut();
    Wait(1);
    EXPECT_TRUE(Playing(Slot().cues.normalSong));
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::sunny_shore
