// GroovyGibbon's celebration starts with the count-up and does not hold the round: the game is at rest while it
// plays, and the next spin closes it.
#include "games/slots/GroovyGibbon/Manager.h"
#include "slot/kit/WinShow.h"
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

// A win shows on the pay board and in the award's flight; the reels show no line and light no cell.
TEST_F(GroovyGibbonRound, AWinLeavesTheReelsAsTheyAre) {
    SignIn();
    Enter("GroovyGibbom");
    Deal("win");
    Stake();
    WaitUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    EXPECT_TRUE(Slot().reels->GetNode().Child("Lines").Get<LineArt>().paths.empty());
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        EXPECT_FALSE(Slot().reels->Front(cell).GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A win lights its award's row on the pay board, whose column greys until the next round; in turbo the board stays as
// it is.
TEST_F(GroovyGibbonRound, TheWonRowLightsOnAGreyedColumnExceptInTurbo) {
    SignIn();
    Enter("GroovyGibbom");
    const Node& board = Slot().payBoard->GetNode();
    const auto lit = [&board] {
        int rows = 0;
        for (int index = 0; index < board.ChildCount(); ++index) {
            const Node& row = board.Child(index);
            rows += row.name.starts_with("Award") && row.Child("Light").ActiveSelf();
        }
        return rows;
    };
    // The rows of the kinds 1-9; the three drums are kind 9.
    const auto grey = [&board](int kind) { return board.Child(fmt::format("Award{}", kind)).Child("Value").color; };
    Deal("drums");
    Stake();
    WaitUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    EXPECT_EQ(lit(), 1);
    EXPECT_NE(grey(1), kWhite);
    EXPECT_EQ(grey(9), kWhite) << "the lit row";
    PlayOut();
    EXPECT_EQ(lit(), 1) << "until the next round";
    Tap("TurboButton");
    Deal("drums");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(grey(1), kWhite);
    PlayOut();
    EXPECT_EQ(lit(), 0);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::groovy_gibbon
