#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/Sirocco/Manager.h"
#include "lobby/MachineNumberShow.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"

namespace gh::sirocco {
namespace {

class SiroccoRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Sirrocco");
    }

    void TearDown() override {
        Sirocco_QvGM::TesterIgnoreFGAuto = false;
        Sys().IsRealResult = true;
        ClientTest::TearDown();
    }

    static Sirocco_QvGM& Slot() { return *Scenes::Find<Sirocco_QvGM>(); }

    double Staked() {
        double staked = 0;
        for (const auto& row : Server().account().history[GameKind::Sirrocco]) staked += row.TotalBet;
        return staked;
    }
    // A respin is due and the spin button is live.
    static bool RespinWaits() {
        return Round().LeftRollActor == 1 && Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成;
    }
    int Rounds() { return static_cast<int>(Server().account().history[GameKind::Sirrocco].size()); }
};

// The lamp wild lands on reel 3: its sprite walks to reels 2, 1 and 0, a free respin each time, and the player stays.
TEST_F(SiroccoRound, ALampWildWalksLeftWithARespinAtEveryReel) {
    const double bet = MainUser().TotalBet;
    Deal("lamp-respin");
    Stake();
    PlayUntil("the respin", [] { return RespinWaits(); });
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 3);
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_EQ(Sight::FindTappable("ExitButton"), nullptr) << "a respin is due";
    EXPECT_EQ(Sight::FindTappable("BuyButton"), nullptr);
    PlayOut();
    EXPECT_EQ(Rounds(), 4);
    EXPECT_NEAR(Staked(), bet, 1e-6) << "the respins cost nothing";
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 0);
    EXPECT_EQ(Round().SCWild_X, 0);
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// A counted auto run whose count is spent goes on through the respins a lamp wild brings, and stops after them. The
// panel shows auto play off as soon as the count is spent.
TEST_F(SiroccoRound, RespinsCarryASpentAutoRunOn) {
    UserInterfaceInfo().AutoStart_Times(1);
    Deal("lamp-respin");
    Slot().點擊命令();
    // Waiting only: the driver's own play would stop auto play.
    WaitUntil("a respin rolling", [] { return Round().LeftRollActor == 1 && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the next respin",
              [] { return Slot()._S->Is<Slot_State_RollRun>() && Slot().SiroccoGM_ReSpinInfo.ReSpinLeft < 3; });
    WaitUntil("rest", [this] { return Rounds() == 4 && Slot().IsAtRest(); }, 120);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    EXPECT_EQ(Rounds(), 4);
    EXPECT_NEAR(Staked(), MainUser().TotalBet, 1e-6) << "the respins cost nothing";
    ExpectCreditSettled();
}

// The price is the total bet times the room's multiple, on the button and taken once; the bought game starts with
// three lamps and runs until they are spent and no sprite gives a respin.
TEST_F(SiroccoRound, ABoughtFreeGameCostsThePriceShownAndRunsOnItsLamps) {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    EXPECT_EQ(TextOf("BuyPrice"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(price, false, true, 100000));
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the lamps", [] { return Slot().LampCount() == kLampsBought; });
    EXPECT_NEAR(Staked(), 0, 1e-6) << "nothing is sent before the spin";
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    EXPECT_NEAR(Staked(), price, 1e-6);
    EXPECT_EQ(Slot().SiroccoGM_FreeGameInfo.Mode, 3);
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame(); });
    EXPECT_EQ(Slot().LampCount(), 0);
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 0);
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_NEAR(Staked(), price, 1e-6) << "free spins cost nothing";
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr) << "the end of the free game frees the exit";
}

// With auto-buy on, the end of a bought free game buys the next one, and the next spin waits 3.6 s for it.
TEST_F(SiroccoRound, AutoBuyBuysTheNextFreeGameAtTheEndOfOne) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().AutoDelay; });
    EXPECT_TRUE(Slot().IsBuySpin()) << "the next purchase is armed";
    EXPECT_TRUE(Slot().BuyFreeGame);
    EXPECT_EQ(Round().SCWild_X, 1);
    Wait(4);
    EXPECT_FALSE(Slot().AutoDelay);
    UserInterfaceInfo().IsBuyIndepGame = false;
    const double staked = Staked();
    Deal("buy");
    PlayOut();
    EXPECT_NEAR(Staked() - staked, MainUser().TotalBet * Room().IndepGameBetMulti, 1e-6) << "the purchase it made";
    ExpectCreditSettled();
}

// Each collected lamp turns into a new lamp wild that raises the multiplier by 1, and the lines pay at it.
TEST_F(SiroccoRound, EveryLampSpentRaisesTheMultiplier) {
    Deal("free-lamps");
    Stake();
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    int spent = 0;
    int lamps = Slot().LampCount();
    PlayUntil("the end of the free game", [&] {
        if (Slot().LampCount() < lamps) spent += lamps - Slot().LampCount();
        lamps = Slot().LampCount();
        if (Slot()._S->Is<Slot_State_Reset>() && !Flags().WaitServerLock && !Flags().IsOpenGame) {
            EXPECT_EQ(Slot().SiroccoGM_FreeGameInfo.ExOdds, Round().FreeGameMultiplier) << "as the server counts it";
        }
        return !Slot().InFreeGame();
    });
    EXPECT_GE(spent, kLampsWon + 2) << "the two lamps won and the two collected";
    PlayOut();
    ExpectCreditSettled();
}

// Left with a respin due, the player comes back to the sprite standing and a respin that waits for a tap.
TEST_F(SiroccoRound, ARespinOwedAtAReconnectIsFreeAndWaitsForATap) {
    Deal("lamp-respin");
    Stake();
    PlayUntil("the respin", [] { return RespinWaits(); });
    KillClient();
    const int rounds = Rounds();
    SignIn();
    TakeSeat("Sirrocco");
    Wait(5);
    EXPECT_EQ(Rounds(), rounds) << "nothing is asked for without a tap";
    EXPECT_EQ(Slot().SiroccoGM_ReSpinInfo.ReSpinLeft, 3);
    EXPECT_EQ(Round().SCWild_X, 1);
    const double staked = Staked();
    PlayOut();
    EXPECT_NEAR(Staked(), staked, 1e-6);
    ExpectCreditSettled();
}

// The testers' switch, there only with the machine-number display, ends a free game on its summary: no celebration,
// and the round store keeps the free game's flag until the next round comes (which holds the exit until then).
TEST_F(SiroccoRound, TheTestersSwitchEndsAFreeGameOnItsSummary) {
    EXPECT_EQ(Sight::Find("Tester1"), nullptr);
    MachineNumberShow::Create();
    Leave();
    Enter("Sirrocco");
    EXPECT_EQ(TextOf("Tester1"), "FreeGame\nAutoReset");
    Tap("Tester1");
    EXPECT_TRUE(Sirocco_QvGM::TesterIgnoreFGAuto);
    EXPECT_EQ(TextOf("Tester1"), "FreeGame\nAutoKeep");
    EXPECT_EQ(Slot().Tester1->GetNode().color, (Color{0, 1, 0, 1}));

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().IsAtRest(); });
    EXPECT_TRUE(Round().FreeGameAction);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_EQ(Slot().LampCount(), 0);

    Tap("Tester1");
    EXPECT_FALSE(Sirocco_QvGM::TesterIgnoreFGAuto);
    EXPECT_EQ(TextOf("Tester1"), "FreeGame\nAutoReset");
    Play();
    EXPECT_FALSE(Round().FreeGameAction) << "the next round's own";
    ExpectCreditSettled();
    Wait(1);
    EXPECT_NE(Sight::FindTappable("ExitButton"), nullptr);
}

// Without the server the reels draw their own boards, which take the game modes the server would give them: plain
// rounds, respins and free games play through, and a bought spin opens the bought free game.
TEST_F(SiroccoRound, OfflineItDrawsItsOwnBoardsWithTheirGameModes) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    for (int round = 0; round < 12; ++round) {
        Play();
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    }
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the free game", [] { return Slot().InFreeGame(); });
    EXPECT_EQ(Slot().SiroccoGM_FreeGameInfo.Mode, 3);
    PlayUntil("the end of the free game", [] { return !Slot().InFreeGame() && Slot().IsAtRest(); });
    EXPECT_EQ(RoundsDealt(), dealt) << "the server dealt nothing";
}

}  // namespace
}  // namespace gh::sirocco
