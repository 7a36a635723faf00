// Mighty8's celebration takes a tap once the score state has run a tenth of a second, counted from the state's start
// and not from the celebration's, so a tap just after a celebration begins ends it.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/Mighty8/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::mighty8 {
namespace {

class Mighty8Round : public SlotRoundTest<Mighty8_QvGM_Test> {};

TEST_F(Mighty8Round, ATapJustAfterTheCelebrationStartsEndsIt) {
    SignIn();
    Enter("Mighty8");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const auto celebrating = [] { return GameAudio().IsSoundPlaying(Slot().cues.celebration); };
    ASSERT_TRUE(celebrating());
    Wait(0.03);
    Slot().mBetController->BetClick();
    Wait(0.1);
    EXPECT_FALSE(celebrating());
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::mighty8
