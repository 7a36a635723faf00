#include "engine/Scenes.h"
#include "games/slots/maiden_line/MaidenGame.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::maiden_line {
namespace {

class MaidenRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("CrimsonMaiden");
    }

    static MaidenGame& Slot() { return *Scenes::Find<MaidenGame>(); }
};

// The stops wait for the open again, which a tap ends at once, its reel landed.
TEST_F(MaidenRound, ATapLandsAnOpenAgainAtOnceWithItsOverlays) {
    Deal("open-again");
    Stake();
    PlayUntil("the open again", [] { return Slot().maidenBusy; });
    const double start = Time::Now();
    Slot().點擊命令();
    PlayUntil("the reels at rest", [] { return Slot().reels->AtRest(); });
    EXPECT_LT(Time::Now() - start, 1);
    EXPECT_EQ(Slot().NowEndSpecialGame, maiden_line::Stage::OpenAgain);
    for (int cell : kGrid.CellsOf(2)) {
        EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), Wildx2);
    }
    PlayOut();
    ExpectCreditSettled();
}

// The kiss writes the scatter into the shown board, and that third scatter wins the free games.
TEST_F(MaidenRound, TheKissTurnsItsCellIntoTheThirdScatter) {
    Deal("love-third-scatter");
    Stake();
    PlayUntil("the kiss", [] { return Slot().SpecialAnim == 4; });
    EXPECT_EQ(Slot().reels->mResult.at(13), Scatter);
    EXPECT_TRUE(Slot().evaluation.judgedChanged);
    EXPECT_TRUE(Slot().outcome.scatters.isWin);
    PlayOut();
    ExpectCreditSettled();
}

// The trigger spin is charged, its free spins are not, and a retrigger of two grows the count on the server's total.
TEST_F(MaidenRound, AnExtensionGrowsTheFreeGameOnTheServersCount) {
    Deal("free-games-extended-by-2");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    const int granted = Slot().freeGame.total;
    const double balance = Server().account().balance;
    PlayUntil("the extension", [&] { return Slot().freeGame.total > granted; });
    EXPECT_EQ(Slot().freeGame.total, granted + 2);
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_GE(Server().account().balance, balance) << "no free spin was charged";
    ExpectCreditSettled();
}

// Turbo is off while the free game runs, and on again after it.
TEST_F(MaidenRound, AFreeGameTurnsTurboOffUntilItEnds) {
    UserInterfaceInfo().IsQuick = true;
    Deal("free-games");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    PlayOut();
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    UserInterfaceInfo().IsQuick = false;
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::maiden_line
