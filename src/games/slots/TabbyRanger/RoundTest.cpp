// The bought free game and the spin game as the player meets them: a purchase costs the price on the button, auto buy
// buys the next one, and a spin game cut off shows its settlement on return without being played again.
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/TabbyRanger/Manager.h"
#include "lobby/MainPlaneManager.h"
#include "slot/kit/Banner.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 900;

class TabbyRangerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TabbyRanger");
    }
    void TearDown() override {
        UserInterfaceInfo().IsBuyIndepGame = false;
        ClientTest::TearDown();
    }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
    }
    static double Price() { return Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti; }
    static bool ExitIsLocked() { return MainPlaneManager::Instance()->ExitButton.IsLock; }
    static bool Bought() { return Round().IndepGameMode == 1 && Round().SCWild_X == 1; }
    static bool BackToNormal() { return Round().IndepGameMode == 0 && Round().SCWild_X == 0 && !ExitIsLocked(); }
};

// The backdrop turns to the free game's as its title comes up, before its panel, and turns back only when the base
// game comes back, after the settlement and the celebration of the free game's total.
TEST_F(TabbyRangerRound, TheFreeGamesBackdropComesWithItsTitleAndGoesWithTheFreeGame) {
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy() && node->alpha > 0.99f;
    };
    Deal("free-games");
    Stake();
    WaitUntil("the title", [] { return Round().FreeGameAction && Scenes::Find<Banner>()->IsOpen(); }, kGameTimeout);
    EXPECT_TRUE(shown("FreeBackdrop"));
    EXPECT_FALSE(shown("FreeGameBox")) << "the panel comes after the title";
    WaitUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    WaitUntil("its close", [] { return !Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    Wait(0.5);
    EXPECT_FALSE(shown("FreeGameBox"));
    EXPECT_TRUE(shown("FreeBackdrop")) << "through the celebration of the free game's total";
    PlayOut();
    EXPECT_FALSE(Scenes::FindNode("FreeBackdrop", true)->ActiveInHierarchy());
}

// Two scatters on the first three reels hold the last one: its roll sounds as the hold begins, and the hint frame
// comes up half a second later.
TEST_F(TabbyRangerRound, TheHeldReelsRollSoundsHalfASecondBeforeItsFrame) {
    const ReelSet& reels = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->reels;
    Deal("anticipation");
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    hearing.Report();
    int rolls = 0;
    double heardAt = -1;
    double frameAt = -1;
    WaitUntil("the reels to rest", [&] {
        for (std::string heard = hearing.Report(); heard.find("TRA_reelroll") != std::string::npos;
             heard.erase(0, heard.find("TRA_reelroll") + 1)) {
            ++rolls;
            heardAt = Time::Now();
        }
        if (frameAt < 0 && Scenes::FindNode("Reel4Hint") != nullptr) frameAt = Time::Now();
        return reels.AtRest();
    });
    EXPECT_EQ(rolls, 1);
    ASSERT_GE(frameAt, 0);
    EXPECT_NEAR(frameAt - heardAt, 0.5, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(TabbyRangerRound, AutoBuyBuysTheNextFreeGameAtThePriceShownAndStopsWhenItIsOff) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    const double before = MainUser().ArtCredit();
    Buy();
    EXPECT_TRUE(Bought());
    EXPECT_TRUE(ExitIsLocked());
    const int paid = Game().PaidRounds();
    PlayUntil("the purchase", [&] { return Game().PaidRounds() > paid; }, kGameTimeout);
    PlayUntil("its spin", [] { return Round().FreeGameAction && UserInterfaceInfo().IsPlaying; }, kGameTimeout);
    EXPECT_NEAR(MainUser().ArtCredit(), before - Price(), 0.005) << "the price on the button leaves the credit";
    PlayUntil("the next purchase", [&] { return Game().PaidRounds() > paid + 1; }, kGameTimeout);
    EXPECT_TRUE(Bought()) << "bought again, without going back";
    UserInterfaceInfo().IsBuyIndepGame = false;
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

TEST_F(TabbyRangerRound, APurchaseTheCreditNoLongerCoversIsDroppedAndTheSeatIsFreed) {
    Buy();
    MainUser().SetCurCredit(0);
    MainUser().SetArtCredit(0);
    Wait(3);
    Tap("SpinButton");
    Wait(1);
    EXPECT_FALSE(Bought());
    EXPECT_FALSE(ExitIsLocked());
    EXPECT_EQ(Game().PaidRounds(), 0) << "the spin button asks for the credit of a spin";
}

// The spin game's cells stop with the reels' sound, and every boots that they catch rings.
TEST_F(TabbyRangerRound, TheSpinGamesCellsSoundAsTheyLand) {
    Deal("boots");
    Stake();
    WaitUntil("the spin game", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    HoldBoard& board = *Scenes::Find<HoldBoard>();
    WaitUntil("its first round", [&] { return !board.reels->AtRest(); }, kGameTimeout);
    SoundPlays plays;
    int caught = 0;
    board.onCaught.Subscribe(plays, [&](int) { ++caught; });
    WaitUntil("the end of the spin game", [] { return Sight::Find("BootsBoard") == nullptr; }, kGameTimeout);
    EXPECT_GT(plays.Of("TRA_reelstop"), 0);
    EXPECT_EQ(plays.Of("TRA_BootsHit"), caught);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(TabbyRangerRound, ASpinGameCutOffShowsItsSettlementOnReturnAndIsNotPlayedAgain) {
    Deal("boots");
    Tap("SpinButton");
    WaitUntil("the spin game", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    Wait(5);
    const double atKill = Server().account().balance;
    KillClient();
    SignIn();
    TakeSeat("TabbyRanger");
    Wait(1);
    EXPECT_NE(Sight::Find("Settlement"), nullptr) << "the settlement of what the server kept";
    EXPECT_TRUE(ExitIsLocked());
    EXPECT_EQ(Sight::Find("BootsBoard"), nullptr) << "the rounds are not played again";
    WaitUntil("the normal game", [this] { return !ExitIsLocked() && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_NEAR(Server().account().balance, atKill, 0.005);
    ExpectCreditSettled();

    Leave();
    Enter("TabbyRanger");
    EXPECT_EQ(Sight::Find("Settlement"), nullptr) << "shown once";
}

// A free game taken up again still counts a spin game that it goes on to play: the settlement is every free spin's win.
TEST_F(TabbyRangerRound, AFreeGameTakenUpAgainSettlesTheSpinGameItPlaysAfterwards) {
    Deal("free-games-with-boots");
    Tap("SpinButton");
    double afterTrigger = 0;
    PlayUntil(
        "the free game",
        [&] {
            afterTrigger = Server().account().balance;
            return Round().FreeGameAction;
        },
        kGameTimeout);
    afterTrigger = Server().account().balance;
    PlayUntil("its first spin", [] { return Round().FreeGameRound == 1; }, kGameTimeout);
    KillClient();
    SignIn();
    TakeSeat("TabbyRanger");
    PlayUntil("the spin game", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    PlayUntil(
        "the settlement",
        [] { return Round().FreeGameRound == Round().FreeGameRoundTotal && Sight::Find("SettlementWin") != nullptr; },
        kGameTimeout);
    Wait(4);
    EXPECT_EQ(TextOf("SettlementWin"), ScoreText(Server().account().balance - afterTrigger));
    PlayUntil("the normal game", [this] { return Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// The button and the credit take the room's price; the purchase itself asks for 2500 bet units, whatever the room's
// lines and multiple.
TEST_F(TabbyRangerRound, APurchaseAsksFor2500BetUnits) {
    Room().IndepGameBetMulti = 60;
    const std::size_t before = Server().requests().size();
    Buy();
    PlayUntil("the purchase", [] { return Round().FreeGameAction; }, kGameTimeout);
    std::optional<double> asked;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo && request->betInfo->GameMode == 1) {
            asked = request->betInfo->IndepPlayInfo;
        }
    }
    ASSERT_TRUE(asked.has_value());
    EXPECT_DOUBLE_EQ(*asked, 2500 * Room().GetBetUnitValue());
    EXPECT_NE(*asked, Price()) << "the room's price differs";
}

// The boots board's score board sounds as it opens, as it settles into its count and as it ends; a bought game's
// frame makes way for the board and comes back with the settlement.
TEST_F(TabbyRangerRound, TheSpinGamesScoreBoardSoundsAndTheBoughtFrameMakesWay) {
    SoundPlays plays;
    const auto frame = [] { return Scenes::FindNode("BoughtFrame", true)->ActiveSelf(); };
    Deal("buy-with-boots");
    Buy();
    EXPECT_TRUE(frame());
    PlayUntil(
        "the boots board", [] { return Scenes::FindNode("BootsBoard", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_FALSE(frame()) << "behind the board";
    EXPECT_EQ(plays.Of("TRA_SpinGame_panelOP"), 1);
    PlayUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); }, kGameTimeout);
    EXPECT_TRUE(frame()) << "back with the settlement";
    EXPECT_EQ(plays.Of("TRA_SpinGame_panelST"), 1);
    EXPECT_EQ(plays.Of("TRA_SpinGame_panelED"), 1);
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// The spin game's score board leaves as its settlement comes, and the board of cells stays behind the settlement.
TEST_F(TabbyRangerRound, TheScoreBoardLeavesAsTheSpinGamesSettlementComes) {
    Deal("boots-no-level-3");
    Stake();
    PlayUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); }, kGameTimeout);
    EXPECT_FALSE(Scenes::FindNode("SpinScoreBoard", true)->ActiveInHierarchy());
    EXPECT_TRUE(Scenes::FindNode("BootsBoard", true)->ActiveInHierarchy());
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Inside a free game its box stays away through the spin game's settlement, and fades in 1 s after the settlement goes.
TEST_F(TabbyRangerRound, TheFreeGamesBoxComesBackAfterTheSpinGamesSettlement) {
    tabby_ranger::TabbyRanger_QvGM& slot = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const auto box = [&slot] { return slot.freeGamePanel->GetNode().ActiveSelf(); };
    const auto settlement = [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); };
    Deal("free-games-with-boots");
    Stake();
    PlayUntil(
        "a spin game's settlement in the free game", [&] { return settlement() && slot.freeGame.bonusTime; },
        kGameTimeout);
    EXPECT_FALSE(box()) << "the box is back while the settlement is up";
    PlayUntil("the settlement gone", [&] { return !settlement(); }, kGameTimeout);
    EXPECT_FALSE(box());
    PlayUntil("the box", box, kGameTimeout);
    EXPECT_LT(slot.freeGamePanel->GetNode().alpha, 1) << "it fades in";
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
