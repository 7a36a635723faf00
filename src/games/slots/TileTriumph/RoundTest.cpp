#include "engine/Scenes.h"
#include "games/slots/TileTriumph/Manager.h"
#include "games/slots/TileTriumph/Rules.h"
#include "tests/support/ClientTest.h"

namespace gh::tile_triumph {
namespace {

class TileTriumphRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileTriumph");
    }

    double& Balance() { return Server().account().balance; }
};

// A purchase that the credit no longer covers by the time its spin would go out is not staked as a plain spin, and
// its price comes back to the shown credit.
TEST_F(TileTriumphRound, APurchaseThatLapsesStakesNothing) {
    const double bet = MainUser().TotalBet;
    Deal("lose");
    Play();
    Tap("BuyButton");
    Tap("BuyConfirm");
    MainUser().SetCurCredit(10 * bet);
    Wait(3);
    EXPECT_EQ(Game().PaidRounds(), 1);
    EXPECT_TRUE(Game().IsAtRest());
    EXPECT_EQ(MainUser().ArtCredit(), 10 * bet);
}

// Three scatters win twelve free spins, which then play by themselves.
TEST_F(TileTriumphRound, ThreeScattersWinTwelveFreeSpins) {
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Round().FreeGameRound >= 1; });
    EXPECT_EQ(Round().FreeGameRoundTotal, kFreeSpins);
    EXPECT_EQ(Game().PaidRounds(), 1);
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::tile_triumph
