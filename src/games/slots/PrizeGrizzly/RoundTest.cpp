#include "engine/Scenes.h"
#include "games/slots/PrizeGrizzly/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::prize_grizzly {
namespace {

class PrizeGrizzlyRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PrizeGrizzly");
    }

    static SlotGame& Slot() { return *Scenes::Find<SlotGame>(); }
};

TEST_F(PrizeGrizzlyRound, ATreeIsChosenForAPlayerWhoWaits) {
    Deal("mini-game");
    Stake();
    WaitUntil("the trees", [] { return Sight::Find("Pick0") != nullptr; }, kRoundTimeout);
    Wait(30);
    EXPECT_NE(Sight::Find("Pick0"), nullptr);
    Wait(1.5);
    EXPECT_EQ(Sight::Find("Pick0"), nullptr);
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// Taps are dropped for the score's first second, not the celebration's: after a full count-up the first tap in a
// celebration ends it.
TEST_F(PrizeGrizzlyRound, ATapInACelebrationAfterTheScoresFirstSecondEndsIt) {
    Deal("super-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; }, kRoundTimeout);
    ASSERT_GT(Slot().AnimRunTime, 1) << "the count-up ran past the score's first second";
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(PrizeGrizzlyRound, FreeSpinsWaitForATapNeedNoCreditAndSettleWithEveryWin) {
    Deal("retrigger-with-scatters");
    Stake();
    PlayUntil("the free game", [] { return Slot().freeGame.bonusTime; });
    Wait(8);
    EXPECT_EQ(Round().FreeGameRound, 0);

    const double wonBefore = Slot().freeGame.FeatureWin;
    Server().account().balance = 0;
    MainUser().SetCurCredit(0);
    // The added spins are counted on the panel while the message is up.
    const std::string more = Tr("slot.more_free_spins").Str();
    PlayUntil("the retrigger", [&] { return Slot().banner->IsOpen() && TextOf("BannerTitle") == more; });
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeGameRoundTotal - Round().FreeGameRound);
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_GE(Round().FreeGameRoundTotal, 2 * kFreeSpins);
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(wonBefore + Server().account().balance));
}

}  // namespace
}  // namespace gh::prize_grizzly
