// Q12Prize takes a tap once its win show has run a tenth of a second, counted from the show's start and not from the
// celebration's: a tap just after the celebration begins ends it, and with it the wait for a tap after a reveal.
#include "games/slots/Q12Prize/Manager.h"
#include "tests/support/SlotRoundTest.h"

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

}  // namespace
}  // namespace gh::q12prize
