// The bought watch game as the player meets it: auto buy buys the next one, a game cut off shows its result board
// and settles on return without playing again, and a purchase that the credit no longer covers goes out as nothing.
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "lobby/MainPlaneManager.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 600;

class AnchorOdysseyPlusRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdysseyPlus");
    }
    void TearDown() override {
        UserInterfaceInfo().IsBuyIndepGame = false;
        ClientTest::TearDown();
    }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
    }
    static bool ExitIsLocked() { return MainPlaneManager::Instance()->ExitButton.IsLock; }
    static bool InWatchGame() { return Round().IndepGameMode == 1 && Round().SCWild_X == 1; }
    static bool BackToNormal() { return Round().IndepGameMode == 0 && Round().SCWild_X == 0 && !ExitIsLocked(); }
};

TEST_F(AnchorOdysseyPlusRound, AutoBuyBuysTheNextWatchGameAndStopsWhenItIsOff) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy");
    const double before = MainUser().ArtCredit();
    const int paid = Game().PaidRounds();
    Buy();
    WaitUntil("the bought game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    EXPECT_TRUE(ExitIsLocked());
    EXPECT_NEAR(MainUser().ArtCredit(), before - MainUser().TotalBet * Room().IndepGameBetMulti, 0.005)
        << "the price leaves the shown credit";
    WaitUntil("its end", BackToNormal, kGameTimeout);
    WaitUntil("the next bought game", [&] { return InWatchGame() && Game().PaidRounds() > paid + 1; }, kGameTimeout);
    UserInterfaceInfo().IsBuyIndepGame = false;
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

TEST_F(AnchorOdysseyPlusRound, AWatchGameCutOffShowsItsResultOnReturnAndIsNotPlayedAgain) {
    Deal("grows-to-six-rows");
    Tap("SpinButton");
    WaitUntil("the watch game", InWatchGame, kGameTimeout);
    Wait(12);
    const double atKill = Server().account().balance;
    KillClient();
    SignIn();
    TakeSeat("AnchorOdysseyPlus");
    Wait(1);
    EXPECT_TRUE(ExitIsLocked()) << "the result board holds the seat";
    EXPECT_EQ(Sight::Find("WatchGrid"), nullptr) << "the grid is not played again";
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_NEAR(Server().account().balance, atKill, 0.005) << "nothing more is paid or staked";
    ExpectCreditSettled();
}

TEST_F(AnchorOdysseyPlusRound, ACelebratedWinPlaysTheBigWinSongAndTheDecksMusicComesBack) {
    const AudioTag bigWin("AnchorOdysseyPlus_MegaWin");
    const AudioTag deck("AnchorOdysseyPlus_NormalBGM");
    Deal("big-win");
    Tap("SpinButton");
    WaitUntil("the big-win song", [&] { return GameAudio().IsSpecialSongPlaying(bigWin); }, kGameTimeout);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(deck));
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
    WaitUntil("the deck's music", [&] { return GameAudio().IsSpecialSongPlaying(deck); }, kGameTimeout);
}

TEST_F(AnchorOdysseyPlusRound, APurchaseTheCreditNoLongerCoversIsDropped) {
    Buy();
    MainUser().SetCurCredit(0);
    MainUser().SetArtCredit(0);
    Wait(3);
    EXPECT_FALSE(InWatchGame()) << "the bought mode ends";
    EXPECT_FALSE(ExitIsLocked());
    EXPECT_EQ(Game().PaidRounds(), 0) << "no spin went out as a purchase nobody could pay";
}

}  // namespace
}  // namespace gh
