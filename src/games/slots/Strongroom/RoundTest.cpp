// Strongroom's bought series starts at the player's tap, costs the price that its button showed and its dialog
// checked, and ends after its last bonus game.
#include "engine/Scenes.h"
#include "games/slots/Strongroom/Sounds.h"
#include "games/slots/line_four/BoughtLineGame.h"
#include "lobby/MainPlaneManager.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kSeriesTimeout = 900;

class StrongroomRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Strongroom");
    }
};

TEST_F(StrongroomRound, ABoughtSeriesCostsThePriceItShowed) {
    const double before = Server().account().balance;
    const double price = Room().GetBetUnitValue() * Room().LineMaxLimit * Room().IndepGameBetMulti;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    EXPECT_EQ(Server().account().balance, before) << "nothing is bought before the spin button is tapped";
    Tap("SpinButton");
    WaitUntil(
        "the first bonus game", [] { return Round().IndepGameMode == 1 && Round().SlotSmallGameAction; },
        kSeriesTimeout);
    EXPECT_NEAR(Server().account().balance, before - price + MainUser().WinCredit(), 1e-6);
    WaitUntil(
        "the normal game",
        [] { return Round().IndepGameMode == 0 && !MainPlaneManager::Instance()->ExitButton.IsLock; }, kSeriesTimeout);
    ExpectCreditSettled();
}

TEST_F(StrongroomRound, APurchaseTheCreditNoLongerCoversIsDroppedAtTheTap) {
    const double before = Server().account().balance;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    MainUser().SetCurCredit(1);  // the credit has gone elsewhere meanwhile
    Tap("SpinButton");
    Wait(2);
    EXPECT_EQ(Server().account().balance, before) << "neither the purchase nor a plain spin went out";
    EXPECT_EQ(Round().IndepGameMode, 0);
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
}

// The bonus game's entry sound and its song come in as the board's wilds light up, before the wheel is up.
TEST_F(StrongroomRound, TheBonusGameIsHeardAsItsWildsLightUp) {
    using strongroom::Strongroom_Song;
    using strongroom::Strongroom_Sound;
    SoundPlays plays;
    Deal("bonus-x2");
    Stake();
    WaitUntil("the wilds", [&] { return plays.Of(Strongroom_Sound::ChangWild) > 0; }, kRoundTimeout);
    EXPECT_FALSE(Scenes::FindNode("Vault", true)->ActiveSelf()) << "the wheel comes up after the wilds";
    EXPECT_EQ(plays.Of(Strongroom_Sound::IntoBonusGame), 1);
    EXPECT_GE(plays.Of(Strongroom_Song::BonusGame), 1);
    PlayOut();
}

// Through the bonus game the reels stay faded, turning or standing on a grid; they come back once it is over.
TEST_F(StrongroomRound, TheReelsStayFadedThroughTheBonusGame) {
    const Color faded = Gray(1, 75 / 255.f);
    Deal("bonus-spins-3");
    Stake();
    const Node& vault = *Scenes::FindNode("Vault", true);
    const auto& game = *Scenes::Find<BoughtLineGame>();
    const ReelSet& reels = *game.reels;
    WaitUntil("a bonus spin", [&] { return vault.ActiveSelf() && !game.reels->AtRest(); }, kRoundTimeout);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(reels.ReelAt(reel).PasserAt(0).GetNode().color, faded) << "reel " << reel << " turning";
    }
    WaitUntil("its grid", [&] { return game.reels->AtRest(); }, kRoundTimeout);
    Wait(0.5);
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        const bool lit = std::ranges::count(game.winShow->Lit(), cell) > 0;
        EXPECT_EQ(reels.Cell(cell).icon->GetNode().color, lit ? kWhite : faded) << "cell " << cell;
    }
    WaitUntil("the base game", [&] { return !vault.ActiveSelf() && game.IsAtRest(); }, kRoundTimeout);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(reels.ReelAt(reel).PasserAt(0).GetNode().color, kWhite) << "reel " << reel << " after";
    }
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh
