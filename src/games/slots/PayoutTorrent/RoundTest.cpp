#include "games/slots/PayoutTorrent/Manager.h"
#include "tests/support/ClientTest.h"

namespace gh::payout_torrent {
namespace {

class PayoutTorrentRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PayoutTorrent");
    }

    double Staked() {
        double staked = 0;
        for (const auto& row : Server().account().history[GameKind::PayoutTorrent]) staked += row.TotalBet;
        return staked;
    }
};

TEST_F(PayoutTorrentRound, ABurstKeepsNoFreeGameFromOpeningOrEnding) {
    for (const char* scenario :
         {"burst-on-trigger", "respin-on-trigger", "burst-on-last-spin", "respin-on-last-spin"}) {
        SCOPED_TRACE(scenario);
        const double before = Staked();
        Deal(scenario);
        Stake();
        PlayUntil("the roulette", [] { return Sight::Find("Roulette") != nullptr; });
        PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
        EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Round().FreeGameTotalWin));
        PlayOut();
        Wait(3);
        EXPECT_NEAR(Staked() - before, MainUser().TotalBet, 1e-6);
        ExpectCreditSettled();
    }
    Leave();
}

TEST_F(PayoutTorrentRound, OnlyAPurchaseThatIsConfirmedAndCoveredIsCharged) {
    const double bet = MainUser().TotalBet;
    Tap("BuyButton");
    Tap("BuyCancel");
    Deal("lose");
    Play();
    EXPECT_NEAR(Staked(), bet, 1e-6);

    Tap("BuyButton");
    Tap("BuyConfirm");
    MainUser().SetCurCredit(2 * bet);
    for (int round = 0; round < 2; ++round) {
        Deal("lose");
        Play();
    }
    EXPECT_NEAR(Staked(), 3 * bet, 1e-6) << "the purchase lapsed, and stays lapsed when the credit is back";
    EXPECT_EQ(Round().SCWild_X, 0);

    Deal("buy");
    Play();
    EXPECT_NEAR(Staked(), 103 * bet, 1e-6);
    Leave();
}

}  // namespace
}  // namespace gh::payout_torrent
