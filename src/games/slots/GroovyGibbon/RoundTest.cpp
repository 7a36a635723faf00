// GroovyGibbon's celebration starts with the count-up and does not hold the round: the game is at rest while it
// plays, and the next spin closes it.
#include "games/slots/GroovyGibbon/Manager.h"
#include "slot/kit/WinShow.h"
#include "tests/support/SlotRoundTest.h"

namespace gh::groovy_gibbon {
namespace {

class GroovyGibbonRound : public SlotRoundTest<GroovyGibbon_QvGM> {
protected:
    static int LitRows(const classic::AwardBoard& board) {
        int rows = 0;
        for (int index = 0; index < board.GetNode().ChildCount(); ++index) {
            const Node& row = board.GetNode().Child(index);
            rows += row.name.starts_with("Award") && row.Child("Light").ActiveSelf();
        }
        return rows;
    }
};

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

// Each released reel sounds as it leaves its turning loop, before it has come to rest.
TEST_F(GroovyGibbonRound, AReelSoundsAsItLeavesItsTurningLoop) {
    SignIn();
    Enter("GroovyGibbom");
    Deal("lose");
    Stake();
    WaitUntil("the first reel's stop sound", [] { return GameAudio().IsSoundPlaying(AudioTag("SlotMid")); });
    EXPECT_EQ(Slot().reels->rollEnd, 0) << "no reel is at rest yet";
    PlayOut();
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
    const auto lit = [] { return LitRows(*Slot().payBoard); };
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

// The level board lights the level from a round's start; a round without a win puts it out with the pay board's
// lights till the next start, and the pay board's show then plays after 7 s at rest.
TEST_F(GroovyGibbonRound, TheLevelIsLitFromARoundsStartTillALossAndThePaysPlayAfterTheirRest) {
    SignIn();
    Enter("GroovyGibbom");
    const auto level = [] { return LitRows(*Slot().levelBoard); };
    const auto pays = [] { return LitRows(*Slot().payBoard); };
    EXPECT_EQ(level(), 0) << "on entering";
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(pays(), 0);
    PlayOut();
    EXPECT_EQ(level(), 0) << "after a loss";
    Wait(6.6);
    EXPECT_EQ(pays(), 0);
    Wait(0.6);
    EXPECT_GT(pays(), 0) << "the show, 7 s after a loss";
    EXPECT_EQ(level(), 0);
    Deal("drums");
    Play();
    Wait(8);
    EXPECT_EQ(level(), 1) << "a win keeps it";
    EXPECT_EQ(pays(), 1) << "and its row";
}

// Without the server the game deals its own cells, none of them a drum, and books their win as the credit.
TEST_F(GroovyGibbonRound, WithoutTheServerTheGameDealsItsOwnCellsAndPaysThem) {
    SignIn();
    Enter("GroovyGibbom");
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().UseTestRoom();
    MainUser().ResetAllInfo();  // as the game's start does after its creation
    Slot().押注變更();
    EXPECT_EQ(Room().LineMaxLimit, kLevels);
    EXPECT_DOUBLE_EQ(Room().GetBetUnitValue(), 1);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20000);
    for (int round = 0; round < 6; ++round) {
        const double credit = MainUser().CurCredit();
        Stake();
        const double start = Time::Now();
        WaitForState<Slot_State_RollRun>();
        EXPECT_NEAR(Time::Now() - start, 0.5, 0.1) << "the result comes half a second after the start";
        for (int reel = 0; reel < kReels; ++reel) {
            // The line's cell, or the second stop's under it.
            const int line = Slot().reels->mResult.at(reel * 3 + 1);
            EXPECT_LT(line, Drum) << "reel " << reel;
        }
        PlayOut();
        EXPECT_DOUBLE_EQ(MainUser().WinCredit(), Slot().LocalTotalWin);
        EXPECT_DOUBLE_EQ(MainUser().CurCredit(), credit + Slot().LocalTotalWin);
    }
    EXPECT_EQ(Server().account().roundsPlayed, 0);
}

}  // namespace
}  // namespace gh::groovy_gibbon
