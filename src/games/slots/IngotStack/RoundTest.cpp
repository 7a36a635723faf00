// IngotStack's celebration starts afresh: a tap in its first second is not taken at all, so the win show runs on, and
// a tap after that second ends the celebration.
#include "games/slots/IngotStack/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::ingot_stack {
namespace {

class IngotStackRound : public SlotRoundTest<IngotStack_QvGM> {};

TEST_F(IngotStackRound, ATapInTheCelebrationsFirstSecondIsNotTakenAndALaterOneEndsIt) {
    SignIn();
    Enter("IngotStack");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    ASSERT_TRUE(Slot().mBigWinArtController->IsOpen);
    Wait(0.05);
    Slot().mBetController->BetClick();
    Wait(0.3);  // the state's clock runs at double speed: 0.7 s of the guard
    EXPECT_TRUE(Slot().winShow->AwardEnd) << "the win show's timer runs on";
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    WaitUntil("the guard's end", [] { return Slot().AnimRunTime > 1.05f; });
    Slot().mBetController->BetClick();
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::ingot_stack
