// The bought series as the player meets it: it takes the price once, goes on by itself after the client was lost,
// and buying again stops, instead of waiting on a refusal, when the credit no longer covers the price.
#include "lobby/MainPlaneManager.h"
#include "slot/RoundFlags.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

constexpr double kSeriesTimeout = 900;

class SkyFalconRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("SkyFalcon");
    }
    void TearDown() override {
        UserInterfaceInfo().IsBuyIndepGame = false;
        ClientTest::TearDown();
    }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
    }
    static bool InSeries() { return Round().IndepGameMode == 1; }
    static bool AtRound(int round) { return InSeries() && Round().IndepGameThisRound == round; }
    static bool BackToNormal() { return !InSeries() && !MainPlaneManager::Instance()->ExitButton.IsLock; }
};

TEST_F(SkyFalconRound, ASeriesLeftHalfWayGoesOnByItselfToItsEnd) {
    const double before = Server().account().balance;
    Buy();
    WaitUntil("the first spin", [] { return AtRound(1); }, kSeriesTimeout);
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    EXPECT_LE(Server().account().balance, before - price + Round().IndepGameWinAcc + 1e-6);
    WaitUntil("the third spin", [] { return AtRound(3); }, kSeriesTimeout);
    KillClient();
    SignIn();
    TakeSeat("SkyFalcon");
    WaitUntil("the last spin", [] { return AtRound(10); }, kSeriesTimeout);
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    ExpectCreditSettled();
}

TEST_F(SkyFalconRound, BuyingAgainThatTheCreditNoLongerCoversEndsTheSeries) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Buy();
    WaitUntil("the first spin", [] { return AtRound(1); }, kSeriesTimeout);
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    Server().account().balance = price / 2;
    WaitUntil("the normal game", BackToNormal, kSeriesTimeout);
    EXPECT_FALSE(UserInterfaceInfo().IsBuyIndepGame);
    Wait(3);
    EXPECT_FALSE(InSeries());
    EXPECT_FALSE(Flags().WaitServerLock) << "no purchase is left waiting";
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
