// GroovyGibbon's celebration starts with the count-up and does not hold the round: the game is at rest while it
// plays, and the next spin closes it.
#include "games/slots/GroovyGibbon/Manager.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::groovy_gibbon {
namespace {

class GroovyGibbonRound : public SlotRoundTest<GroovyGibbon_QvGM> {};

TEST_F(GroovyGibbonRound, TheCelebrationRunsBesideTheCountUpAndPastTheRoundsEndUntilTheNextSpin) {
    SignIn();
    Enter("GroovyGibbom");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    EXPECT_LT(MainUser().ArtWinCredit(), MainUser().GameWinCredit()) << "the count-up is still running";
    const double start = Time::Now();
    WaitUntil("rest", [] { return Slot().IsAtRest(); });
    EXPECT_LT(Time::Now() - start, 5);
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    ExpectCreditSettled();
    Deal("lose");
    Play();
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
}

}  // namespace
}  // namespace gh::groovy_gibbon
