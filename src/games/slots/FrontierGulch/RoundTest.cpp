#include <gmock/gmock.h>
#include <set>

#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/FrontierGulch/Manager.h"
#include "games/slots/FrontierGulch/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/BuyButtonChecks.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"
#include "tests/support/TestRoom.h"

namespace gh::frontier_gulch {
namespace {

class FrontierGulchRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulch");
    }

    static FrontierGulch_QvGM& Slot() { return *Scenes::Find<FrontierGulch_QvGM>(); }
    static bool ExitIsLocked() { return MainPlaneManager::Instance()->ExitButton.IsLock; }
};

TEST_F(FrontierGulchRound, TheLastCreditBuysAGameThatResumesAndSettlesWithItsWholeWin) {
    Server().account().balance = Slot().buyFreeSpin->Price();
    MainUser().SetCurCredit(Server().account().balance);
    Deal("buy");
    Stake();
    PlayUntil("the second spin", [] { return Round().IndepGameThisRound == 2; });
    EXPECT_TRUE(ExitIsLocked());
    KillClient();
    SignIn();
    TakeSeat("FrontierGulch");
    Wait(1);
    EXPECT_TRUE(ExitIsLocked());
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Server().account().balance));
    PlayOut();
    Leave();
}

// A bought game taken up with the seat shows its spins and win at once, and locks the exit 0.2 s after the scene opens.
TEST_F(FrontierGulchRound, AResumedBoughtGameLocksTheExitAMomentAfterTheSceneOpens) {
    Deal("buy");
    Stake();
    PlayUntil("the second spin", [] { return Round().IndepGameThisRound == 2; });
    KillClient();
    SignIn();
    Tap("Game_FrontierGulch");
    WaitFor("FreeGameBox");
    Wait(0.1);
    EXPECT_FALSE(ExitIsLocked());
    EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(Round().IndepGameRestRound));
    Wait(0.15);
    EXPECT_TRUE(ExitIsLocked());
    PlayOut();
    Leave();
}

// The purchase goes out as 2,000 bet units in a room whose multiple makes the panel's price another, and the rounds
// of the bought game after it go out as plain spins.
TEST_F(FrontierGulchRound, APurchaseSendsTwoThousandBetUnits) {
    Room().IndepGameBetMulti = 50;
    const double unit = Room().GetBetUnitValue();
    const std::size_t before = Server().requests().size();
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(1.2);
    Deal("buy");
    Tap("SpinButton");
    PlayUntil("the next round", [] { return Round().IndepGameThisRound == 1 && Slot()._S->Is<Slot_State_RollRun>(); });
    std::vector<std::pair<int, double>> bets;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) {
            bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
        }
    }
    EXPECT_THAT(bets, testing::ElementsAre(testing::Pair(1, testing::DoubleEq(2000 * unit)), testing::Pair(0, 0.0)));
    Room().IndepGameBetMulti = 100;
    PlayOut();
}

// The purchase round takes 100 total bets off the shown credit, though the room's multiple makes another price, and
// the later rounds of the bought game take nothing.
// While the developer's own results stand in for the rounds, a purchase still goes to the server.
TEST_F(FrontierGulchRound, APurchaseGoesOutWhileResultsAreNotReal) {
    Sys().IsRealResult = false;
    const std::size_t before = Server().requests().size();
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(1.2);
    Deal("buy");
    Tap("SpinButton");
    WaitUntil("the bought round", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Sys().IsRealResult = true;
    int purchases = 0;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        purchases += request && request->betInfo && request->betInfo->GameMode == 1 ? 1 : 0;
    }
    EXPECT_EQ(purchases, 1);
    PlayOut();
}

TEST_F(FrontierGulchRound, ThePurchaseRoundShowsAHundredTotalBetsTakenOff) {
    Room().IndepGameBetMulti = 50;
    const double bet = MainUser().TotalBet;
    const double before = MainUser().ArtCredit();
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(1.2);
    Deal("buy");
    Tap("SpinButton");
    WaitUntil("the purchase round", [] { return Slot()._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), before - 100 * bet);
    PlayUntil("the next round", [] { return Round().IndepGameThisRound == 1 && Slot()._S->Is<Slot_State_RollRun>(); });
    const double shown = MainUser().ArtCredit();
    PlayUntil("the round after", [] { return Round().IndepGameThisRound == 2 && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_GE(MainUser().ArtCredit(), shown);
    Room().IndepGameBetMulti = 100;
    PlayOut();
}

TEST_F(FrontierGulchRound, AutoPlayShootsTheTopCoinAndComesBackWithTurboAfterAFreeGame) {
    Deal("free-games");
    Deal("lose");
    Tap("TurboButton");
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("the stop", [] { return Slot().reels->getResult; });
    const double stopped = Time::Now();
    WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
    EXPECT_NEAR(Time::Now() - stopped, 3.6, 0.05) << "the opening, from the stop order";
    const double start = Time::Now();
    WaitUntil("the shot", [] { return Slot().coins->picked == 0; }, 20);
    EXPECT_NEAR(Time::Now() - start, 13 - 3.6, 0.1);

    WaitUntil("a free spin", [] { return Round().FreeGameRound == 1; }, 20);
    EXPECT_FALSE(CheckQuick() || UserInterfaceInfo().CheckAuto());
    WaitUntil("the next paid spin", [this] { return Game().PaidRounds() == 2; }, kRoundTimeout);
    EXPECT_TRUE(CheckQuick());
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 9);
}

// Auto play that runs as the reels are told to stop gives the coins its 13 s, though it is stopped before they come up.
TEST_F(FrontierGulchRound, TheChoiceKeepsAutoPlaysTimeWhenAutoPlayStopsAfterTheStop) {
    Deal("free-games");
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("the stop", [] { return Slot().reels->getResult; });
    const double stopped = Time::Now();
    Tap("SpinButton");
    ASSERT_NE(Slot().mBetController->NowMode, BetButtonMode::AutoStop) << "auto play stopped";
    WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
    WaitUntil("the shot", [] { return Slot().coins->picked == 0; }, 20);
    EXPECT_NEAR(Time::Now() - stopped, 13, 0.1);
    PlayOut();
}

// A free game taken up again switches turbo off, and its end does not switch it back on.
TEST_F(FrontierGulchRound, AResumedFreeGameGivesNoTurboBack) {
    Deal("free-games");
    Deal("lose");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameRound == 1; });
    KillClient();
    SignIn();
    UserInterfaceInfo().IsQuick = true;
    TakeSeat("FrontierGulch");
    Wait(1);
    EXPECT_FALSE(CheckQuick());
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FrontierGulch_Song::FGR_FreeGameBGM)) << "the free game's song";
    PlayUntil("the end of the free game", [] { return !Slot().freeGame.bonusTime; });
    Settle();
    EXPECT_FALSE(CheckQuick());
    Leave();
}

// The spin's win is written beside the buy button and nowhere over the reels; the next spin takes it away.
TEST_F(FrontierGulchRound, TheSpinsWinIsWrittenBesideTheBuyButton) {
    Deal("win");
    Stake();
    PlayOut();
    const double win = Slot().LocalTotalWin;
    ASSERT_GT(win, 0);
    EXPECT_TRUE(Slot().TotalWinText->GetNode().ActiveInHierarchy());
    EXPECT_EQ(Slot().TotalWinText->GetText(), ScoreText(win));
    EXPECT_FALSE(Slot().winShow->HoldsAmount());
    Deal("lose");
    Stake();
    PlayUntil("the next spin", [] { return !Slot().TotalWinText->GetNode().ActiveInHierarchy(); });
    PlayOut();
}

// Outside a feature the buy button takes taps from just after the reels are told to stop, in the show; its dialog
// closes a celebration, leaves the round's wins lit, and the round ends a second into the celebration or as the reels'
// end delay is over.
TEST_F(FrontierGulchRound, TheBuyDialogEndsACelebrationAndLeavesTheWinsLit) {
    FrontierGulch_QvGM& game = Slot();
    const auto buyable = [&] { return game.buyFreeSpin->button->interactable; };
    Deal("big-win");
    Stake();
    WaitUntil("the roll", [&] { return game._S->Is<Slot_State_RollRun>() && !game.reels->getResult; });
    EXPECT_FALSE(buyable());
    WaitUntil("the stop", [&] { return game.reels->getResult; });
    const double stopped = Time::Now();
    WaitUntil("the button", buyable);
    EXPECT_LT(Time::Now() - stopped, 0.6);
    EXPECT_TRUE(game._S->Is<Slot_State_ScoreAnimation>()) << "not before the show";
    WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
    const double seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_GT(seconds, 5);
    const double start = Time::Now();
    Tap("BuyButton");
    EXPECT_TRUE(game.buyFreeSpin->IsOpen());
    EXPECT_FALSE(game.mBigWinArtController->IsOpen);
    EXPECT_FALSE(game.winShow->Lit().empty());
    WaitUntil("the round's end", [&] { return game._S->Is<Slot_State_Reset>(); });
    EXPECT_LT(Time::Now() - start, seconds - 2) << "the round waited for the celebration's time";
    Tap("BuyCancel");
    PlayOut();
    ExpectCreditSettled();
}

// Once the buy button takes taps after the stop it goes on taking them, through the round's end, until the game is at
// rest: the button is never covered for a frame as the show gives way to the next round, won or lost.
TEST_F(FrontierGulchRound, TheBuyButtonStaysUncoveredFromTheStopToTheRest) {
    const FrontierGulch_QvGM& game = Slot();
    ExpectUsableFromTheStopToTheRest(*this, game, {"lose", "win"},
                                     [&] { return game.buyFreeSpin->button->interactable; });
}

// A paying barrel is lit with the run it is in, and writes no amount over the reels.
TEST_F(FrontierGulchRound, ABarrelWritesNoAmountOverTheReels) {
    Deal("barrel");
    Stake();
    WaitUntil("the win", [] { return !Slot().winShow->Lit().empty(); });
    ASSERT_GT(Slot().outcome.extra, 0) << "a barrel pays";
    EXPECT_EQ(Slot().reels->GetNode().Child("WinShow/Tags").ChildCount(), 0);
    PlayOut();
}

// A big win's intro stops the reels together, and their scatters land without a sound.
TEST_F(FrontierGulchRound, TheScattersLandSilentlyAfterABigWinsIntro) {
    SoundPlays plays;
    Deal("big-win-scatters");
    Stake();
    PlayOut();
    EXPECT_EQ(plays.Of(FrontierGulch_Sound::FGR_BigWinAnim01), 1);
    EXPECT_EQ(plays.Of(FrontierGulch_Sound::FGR_scatter_appear1), 0);
    EXPECT_EQ(plays.Of(FrontierGulch_Sound::FGR_scatter_appear2), 0);
    Deal("free-games");
    Stake();
    WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
    EXPECT_EQ(plays.Of(FrontierGulch_Sound::FGR_scatter_appear1), 1) << "a spin without the intro";
    PlayOut();
}

// The coins take the middle reel's place, one on each of its cells, with the other reels and the free game's box in
// sight around them; the reel comes back as the coins go.
TEST_F(FrontierGulchRound, TheCoinsStandInTheMiddleReelsPlace) {
    Deal("free-games");
    Stake();
    WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
    const ReelSet& reels = *Slot().reels;
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        EXPECT_EQ(reels.ReelAt(reel).GetNode().ActiveInHierarchy(), reel != 2) << "reel " << reel;
    }
    for (int coin = 0; coin < 3; ++coin) {
        EXPECT_EQ(Slot().coins->Item(coin).GetNode().WorldPosition(),
                  reels.ReelAt(2).Cell(coin).GetNode().WorldPosition())
            << "coin " << coin;
    }
    const Ref<Node>& board = Slot().coins->root;
    EXPECT_FALSE(board->FindChild("PickBackdrop") || board->FindChild("PickShade")) << "nothing covers the game";
    EXPECT_NE(Sight::Find("FreeGameBox"), nullptr);
    Tap("Pick1");
    WaitUntil("the coins' end", [] { return !Slot().coins->root->ActiveSelf(); }, 12);
    EXPECT_TRUE(reels.ReelAt(2).GetNode().ActiveInHierarchy());
    PlayOut();
}

// The shot coin writes the spins it adds, the two others theirs, greyed; the next opening finds them all white again.
TEST_F(FrontierGulchRound, TheCoinsNotShotWriteTheirSpinsInGrey) {
    Deal("free-games");
    Stake();
    WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
    Tap("Pick1");
    const auto written = [](int coin) { return Slot().coins->Item(coin).label->GetText(); };
    WaitUntil("the other coins", [&] { return !written(0).empty() && !written(2).empty(); });
    Wait(0.3);
    const int extra = Round().FreeGameRoundTotal - Round().FreeGameRound - kBaseSpins;
    EXPECT_EQ(written(1), std::to_string(extra));
    EXPECT_EQ((std::multiset{written(0), written(1), written(2)}), (std::multiset<std::string>{"3", "6", "9"}));
    for (int coin = 0; coin < 3; ++coin) {
        const Button& item = Slot().coins->Item(coin);
        const Color expected = coin == 1 ? kWhite : Gray(0.3f);
        EXPECT_EQ(item.image->GetNode().color, expected) << "coin " << coin;
        EXPECT_EQ(item.label->GetNode().color, expected) << "coin " << coin;
    }
    PlayOut();
    for (int coin = 0; coin < 3; ++coin) {
        EXPECT_EQ(Slot().coins->Item(coin).image->GetNode().color, kWhite) << "coin " << coin;
    }
}

// After the shot a won free game shows the spins it holds in all, even where the server already counts the round that
// won it as played; the next spins count down from there.
TEST_F(FrontierGulchRound, TheShotShowsAllTheFreeGamesSpins) {
    Deal("free-games");
    Stake();
    WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
    const int played = std::exchange(Round().FreeGameRound, 1);
    Tap("Pick0");
    WaitUntil("the spins", [] { return Slot().freeGame.spins != kBaseSpins; }, 12);
    EXPECT_EQ(Slot().freeGame.spins, Round().FreeGameRoundTotal);
    Round().FreeGameRound = played;
    // Up to the round's end the spins are written in the feature's box only, with no announcement over the reels.
    for (int step = 0; step < 28; ++step) {
        ASSERT_FALSE(Slot().banner->IsOpen()) << step * 0.1 << " s after the spins";
        Wait(0.1);
    }
    PlayOut();
}

TEST(FrontierGulchBuyPrice, IsDrawnSmallerAsItGrows) {
    const std::pair<double, float> kScales[] = {
        {20, 1}, {999.99, 1}, {1000, 1.35f / 1.5f}, {9999, 1.35f / 1.5f}, {10'000, 1.2f / 1.5f}, {1e7, 1 / 1.5f}};
    for (const auto& [price, scale] : kScales) {
        EXPECT_FLOAT_EQ(BuyPriceScale(price).x, scale) << price;
        EXPECT_FLOAT_EQ(BuyPriceScale(price).y, scale) << price;
    }
}

// The bought game's opening sounds the purchase again as its coins come up; a won free game's does not.
TEST_F(FrontierGulchRound, ABoughtGamesOpeningSoundsThePurchase) {
    for (const char* scenario : {"buy", "free-games"}) {
        const bool bought = std::string_view(scenario) == "buy";
        if (bought) {
            Tap("BuyButton");
            Tap("BuyConfirm");
            Wait(1.2);
        }
        Deal(scenario);
        SoundPlays plays;
        Tap("SpinButton");
        WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
        EXPECT_EQ(plays.Of(FrontierGulch_Sound::FGR_BuyFree), bought ? 1 : 0) << scenario;
        PlayOut();
    }
    ExpectCreditSettled();
}

// A confirmed purchase takes the last spin's win away from beside the buy button.
TEST_F(FrontierGulchRound, AConfirmedPurchaseTakesTheSpinsWinAway) {
    Deal("win");
    Stake();
    PlayOut();
    ASSERT_TRUE(Slot().TotalWinText->GetNode().ActiveInHierarchy());
    Tap("BuyButton");
    Tap("BuyCancel");
    EXPECT_TRUE(Slot().TotalWinText->GetNode().ActiveInHierarchy()) << "cancelled";
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_FALSE(Slot().TotalWinText->GetNode().ActiveInHierarchy());
    Deal("buy");
    Wait(1.2);
    Tap("SpinButton");
    PlayOut();
    ExpectCreditSettled();
}

// From the confirmation to the end of the bought game the buy button wears the bought game's face, without its price
// or its words, and undimmed; a won free game leaves it as it is. Back in normal play it shows its price again.
TEST_F(FrontierGulchRound, ABoughtGameGivesTheBuyButtonItsOwnFaceAndNoPrice) {
    Node& button = Slot().buyFreeSpin->button->GetNode();
    const auto ownFace = [&button, own = button.Get<Image>().sprite] { return button.Get<Image>().sprite == own; };
    const auto expectBought = [&](std::string_view when) {
        EXPECT_FALSE(ownFace()) << when;
        EXPECT_EQ(TextOf("BuyPrice"), "") << when;
        EXPECT_FALSE(button.Child("BuyCaption").ActiveSelf()) << when;
        EXPECT_FALSE(Slot().buyFreeSpin->button->dimsWhenLocked) << when;
    };
    const std::string price = TextOf("BuyPrice");
    ASSERT_FALSE(price.empty());
    Tap("BuyButton");
    EXPECT_TRUE(ownFace()) << "the dialog is open";
    Tap("BuyConfirm");
    expectBought("confirmed");
    Deal("buy");
    Wait(1.2);
    Tap("SpinButton");
    PlayUntil("the second spin", [] { return Round().IndepGameThisRound == 2; });
    expectBought("the second spin");
    PlayOut();
    EXPECT_TRUE(ownFace());
    EXPECT_EQ(TextOf("BuyPrice"), price);
    EXPECT_TRUE(button.Child("BuyCaption").ActiveSelf());

    Deal("free-games");
    Stake();
    PlayUntil("the free game", [] { return Round().FreeGameAction; });
    EXPECT_TRUE(ownFace()) << "a free game won";
    EXPECT_EQ(TextOf("BuyPrice"), price);
    PlayOut();
}

// The free game's end panel opens 1.3 s after its last spin's reels are told to stop.
// A won free game's end sounds 0.3 s after the last spin's stop order, before the show begins.
TEST_F(FrontierGulchRound, AWonFreeGamesEndSoundsAsItsLastReelsStop) {
    std::optional<double> sounded;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "FGR_FreeGameEnd") sounded = Time::Now();
    });
    Deal("free-games");
    Stake();
    PlayUntil("the last spin", [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("its stop", [] { return Slot().reels->getResult; });
    const double stopped = Time::Now();
    WaitUntil("the end's sound", [&] { return sounded.has_value(); });
    EXPECT_NEAR(*sounded - stopped, 0.3, 0.05);
    EXPECT_FALSE(Slot()._S->Is<Slot_State_ScoreAnimation>());
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(FrontierGulchRound, TheEndPanelKeepsTimeWithTheLastStop) {
    Deal("free-games");
    Stake();
    PlayUntil("the last spin", [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("its stop", [] { return Slot().reels->getResult; });
    const double stopped = Time::Now();
    WaitUntil("the end panel", [] { return Slot().banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - stopped, 1.3, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The last spin of a feature counts its win up as the feature closes, and shows it whole by the celebration of the
// feature's total.
// A feature's box takes in the spin's win 0.3 s after the stop order, before the show begins.
TEST_F(FrontierGulchRound, TheFeaturesBoxTakesInTheSpinsWinAsTheReelsStop) {
    Deal("free-games-each-win");
    Stake();
    PlayUntil("a won free spin", [] { return Round().FreeGameRound >= 1 && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("its stop", [] { return Slot().reels->getResult; });
    ASSERT_GT(Slot().LocalTotalWin, 0);
    const std::string total = ScoreText(Slot().freeGame.bonusWin + Slot().LocalTotalWin);
    Wait(0.25);
    EXPECT_NE(TextOf("FreeGameWin"), total) << "before";
    Wait(0.1);
    EXPECT_EQ(TextOf("FreeGameWin"), total);
    EXPECT_FALSE(Slot()._S->Is<Slot_State_ScoreAnimation>());
    PlayOut();
    ExpectCreditSettled();
}

// The feature's iron frame comes over the reels as the shot's spins are written, not with the opening, stays through
// the feature's spins, and goes with the box as the barrels' prizes come back; a feature taken up with the seat wears
// it at once.
TEST_F(FrontierGulchRound, TheFeaturesIronFrameStandsFromTheShotToTheReturnToNormalPlay) {
    const auto iron = [] { return Slot().IronReel->ActiveSelf(); };
    for (const char* scenario : {"free-games", "buy"}) {
        Deal(scenario);
        Stake();
        WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
        EXPECT_FALSE(iron()) << scenario << ": not with the opening";
        Tap("Pick0");
        WaitUntil("the frame", iron, 12);
        EXPECT_FALSE(Slot().coins->WaitingItem()) << scenario;
        PlayUntil("the next spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        EXPECT_TRUE(iron()) << scenario << ": through the spins";
        PlayUntil("the barrels' prizes", [] { return Slot().BoomMoneyPanel->ActiveSelf(); });
        EXPECT_FALSE(iron()) << scenario << ": gone with the box";
        PlayOut();
    }
    for (const char* scenario : {"free-games", "buy"}) {
        Deal(scenario);
        Stake();
        PlayUntil("the second spin", [] { return Round().FreeGameRound == 1 || Round().IndepGameThisRound == 2; });
        KillClient();
        SignIn();
        TakeSeat("FrontierGulch");
        Wait(1);
        EXPECT_TRUE(iron()) << scenario << ": resumed";
        PlayUntil("the end of the feature", [] { return !Slot().freeGame.bonusTime; });
        EXPECT_FALSE(iron()) << scenario;
        PlayOut();
        Leave();
        Enter("FrontierGulch");
    }
}

// The end panel takes the spin's win from beside the buy button. The feature's box and backdrop go, and the barrels'
// prizes come back, as it closes, 5.3 s from the last stop order; a bought game gives the buy button back a second
// later, before its total is celebrated.
TEST_F(FrontierGulchRound, TheFeaturesLookGoesWithItsEndPanel) {
    for (const char* scenario : {"free-games", "buy"}) {
        const bool bought = std::string_view(scenario) == "buy";
        Deal(scenario);
        Stake();
        PlayUntil("the last spin", [bought] {
            return (bought ? Round().IndepGameRestRound == 0 && Round().IndepGameThisRound != 0 : IsLastFreeSpin()) &&
                   Slot()._S->Is<Slot_State_RollRun>();
        });
        WaitUntil("its stop", [] { return Slot().reels->getResult; });
        const double stopped = Time::Now();
        WaitUntil("the end panel", [] { return Slot().banner->IsOpen(); });
        EXPECT_FALSE(Slot().TotalWinText->GetNode().ActiveSelf()) << scenario << ": the spin's win goes with it";
        WaitUntil("the barrels' prizes", [] { return Slot().BoomMoneyPanel->ActiveSelf(); }, 10);
        EXPECT_NEAR(Time::Now() - stopped, 5.3, 0.1) << scenario;
        EXPECT_FALSE(Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf()) << scenario;
        if (bought) {
            WaitUntil("the buy button", [] { return Round().IndepGameMode == 0; });
            EXPECT_NEAR(Time::Now() - stopped, 6.3, 0.1);
            EXPECT_FALSE(Slot().mBigWinArtController->IsOpen) << "before the celebration";
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// A won free game's buy button is uncovered 0.3 s after its last spin is told to stop, though it takes no tap until
// the end panel has closed; then it can be pressed again.
TEST_F(FrontierGulchRound, AWonFreeGameUncoversTheBuyButtonAsItsLastReelsStop) {
    const Button& buy = *Slot().buyFreeSpin->button;
    Deal("free-games");
    Stake();
    PlayUntil("the last spin", [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("its stop", [] { return Slot().reels->getResult; });
    const double stopped = Time::Now();
    EXPECT_TRUE(buy.dimsWhenLocked) << "covered as the reels stop";
    WaitUntil("the uncovered button", [&] { return !buy.dimsWhenLocked; }, 2);
    EXPECT_NEAR(Time::Now() - stopped, 0.3, 0.05);
    int liveFrames = 0;
    int coveredFrames = 0;
    WaitUntil(
        "the end panel's closing",
        [&] {
            liveFrames += buy.interactable ? 1 : 0;
            coveredFrames += buy.dimsWhenLocked ? 1 : 0;
            return !Round().FreeGameAction;
        },
        10);
    EXPECT_EQ(liveFrames, 0);
    EXPECT_EQ(coveredFrames, 0);
    PlayOut();
    EXPECT_TRUE(buy.interactable);
    ExpectCreditSettled();
}

// The exit comes back 0.3 s after the last spin of a won free game is told to stop, before its end panel; a bought
// game gives it back with the buy button, 6.3 s after its last stop order.
TEST_F(FrontierGulchRound, TheExitComesBackWithTheFeaturesEnd) {
    for (const char* scenario : {"free-games", "buy"}) {
        const bool bought = std::string_view(scenario) == "buy";
        Deal(scenario);
        Stake();
        PlayUntil("the last spin", [bought] {
            return (bought ? Round().IndepGameRestRound == 0 && Round().IndepGameThisRound != 0 : IsLastFreeSpin()) &&
                   Slot()._S->Is<Slot_State_RollRun>();
        });
        WaitUntil("its stop", [] { return Slot().reels->getResult; });
        const double stopped = Time::Now();
        EXPECT_TRUE(ExitIsLocked()) << scenario;
        WaitUntil("the exit", [] { return !ExitIsLocked(); }, 10);
        EXPECT_NEAR(Time::Now() - stopped, bought ? 6.3 : 0.3, 0.1) << scenario;
        if (!bought) {
            WaitUntil("the end panel", [] { return Slot().banner->IsOpen(); });
            EXPECT_FALSE(ExitIsLocked()) << "through the end panel";
        }
        PlayOut();
        EXPECT_FALSE(ExitIsLocked()) << scenario;
    }
    ExpectCreditSettled();
}

// Only a bought game holds the bet unit: a won free game leaves the bet-unit buttons free as its last spin closes,
// and gives the exit back once it is over.
TEST_F(FrontierGulchRound, OnlyABoughtGameHoldsTheBetUnit) {
    for (const char* scenario : {"free-games", "buy"}) {
        const bool bought = std::string_view(scenario) == "buy";
        Deal(scenario);
        Stake();
        WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; }, 10);
        EXPECT_EQ(Round().SCWild_X, bought ? 1 : 0) << scenario;
        WaitUntil("the end panel", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
        EXPECT_EQ(BetLocks::Now(false).higherBet, bought) << scenario;
        PlayOut();
        EXPECT_EQ(Round().SCWild_X, 0) << scenario;
        EXPECT_FALSE(ExitIsLocked()) << scenario;
    }
    ExpectCreditSettled();
}

// A won free game counts its spins left down as its reels are all told to stop, a bought game as its round starts.
TEST_F(FrontierGulchRound, TheSpinsLeftCountDownAsTheReelsAreToldToStop) {
    for (const char* scenario : {"free-games", "buy"}) {
        const bool bought = std::string_view(scenario) == "buy";
        Deal(scenario);
        Stake();
        PlayUntil("the second feature spin", [bought] {
            return (bought ? Round().IndepGameThisRound == 2 : Round().FreeGameRound == 2) &&
                   Slot()._S->Is<Slot_State_RollRun>();
        });
        const int left = bought ? Round().IndepGameRestRound : Round().FreeGameRoundTotal - Round().FreeGameRound;
        EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(bought ? left : left + 1)) << scenario << ", as it starts";
        WaitUntil("its stop", [] { return Slot().reels->getResult; });
        EXPECT_EQ(TextOf("FreeSpinsLeft"), std::to_string(left)) << scenario;
        PlayOut();
    }
}

TEST_F(FrontierGulchRound, TheLastFreeSpinCountsItsWinUpAsTheFeatureCloses) {
    Deal("free-games-each-win");
    Stake();
    PlayUntil("the last spin's show", [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double win = GetWinCredit_OnlySlot();
    ASSERT_GT(win, 0) << "the deal's last free spin wins";
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() > 0; });
    EXPECT_LT(MainUser().ArtWinCredit(), win);
    WaitUntil("the end panel", [] { return Slot().banner->IsOpen(); });
    WaitUntil("the celebration", [] { return !Slot().banner->IsOpen(); }, 10);
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), win);
    PlayOut();
    ExpectCreditSettled();
}

// Each scatter sounds as its reel is told to stop, not as it lands: the third, on the last reel, with the last stop
// order.
// A quick stop sounds the next scatter once, whichever reels are still to stop; scatters on reels 0, 2 and 4.
TEST_F(FrontierGulchRound, AQuickStopSoundsTheNextScatterOnce) {
    using enum FrontierGulch_Sound;
    for (const int heard : {0, 1}) {
        SoundPlays plays;
        Deal("free-games");
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        if (heard > 0) {
            WaitUntil("the first scatter's sound", [&] { return plays.Of(FGR_scatter_appear1) > 0; });
        }
        Tap("SpinButton");
        WaitUntil("the show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_EQ(plays.Of(FGR_scatter_appear1), 1) << heard;
        EXPECT_EQ(plays.Of(FGR_scatter_appear2), heard) << heard;
        EXPECT_EQ(plays.Of(FGR_scatter_appear3), 0) << heard;
        PlayOut();
    }
}

TEST_F(FrontierGulchRound, AScatterSoundsAsItsReelIsToldToStop) {
    std::optional<double> sounded;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "FGR_scatter_appear3") sounded = Time::Now();
    });
    Deal("free-games");
    Stake();
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the last stop order", [] { return Slot().reels->getResult; });
    const double ordered = Time::Now();
    WaitUntil("the third scatter's sound", [&] { return sounded.has_value(); });
    EXPECT_NEAR(*sounded - ordered, 0, 0.1);
    PlayOut();
}

// The feature's win is a score text, in money or in scores as the display shows them.
TEST_F(FrontierGulchRound, TheFeaturesWinFollowsTheDisplaysUnit) {
    for (const bool rate : {false, true}) {
        UserInterfaceInfo().IsRate = rate;
        Slot().freeGamePanel->LocalUpdate({.bonusTime = true, .spins = 3, .bonusWin = 1234.5});
        EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(1234.5)) << "rate " << rate;
    }
    EXPECT_NE(ScoreText(1234.5), "1,234.50") << "scores are shown";
}

// In a bought game the box's win, and the spin's beside the buy button, are written again as the unit changes.
TEST_F(FrontierGulchRound, ABoughtGameRewritesItsWinsInTheNewUnit) {
    Deal("buy");
    Stake();
    PlayUntil("a bought spin", [] { return Round().IndepGameThisRound >= 1; });
    WaitUntil("its show", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    Wait(0.05);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(Slot().freeGame.bonusWin));
    EXPECT_EQ(Slot().TotalWinText->GetText(), ScoreText(Slot().LocalTotalWin));
    UserInterfaceInfo().IsRate = !UserInterfaceInfo().IsRate;
    PlayOut();
    ExpectCreditSettled();
}

// The box is titled by the feature: a bought game's spins, or the free spins that were won.
TEST_F(FrontierGulchRound, TheFeaturesBoxBearsTheBoughtOrTheFreeGamesTitle) {
    for (const char* scenario : {"buy", "free-games"}) {
        Deal(scenario);
        Stake();
        WaitUntil("the coins", [] { return Slot().coins->WaitingItem() != nullptr; });
        Tap("Pick0");
        WaitUntil("the spins", [] { return Slot().freeGame.spins != kBaseSpins; }, 12);
        EXPECT_EQ(TextOf("FreeSpinsLeftCaption"), std::string_view(scenario) == "buy" ? "BOUGHT SPINS" : "FREE SPINS")
            << scenario;
        PlayOut();
    }
    ExpectCreditSettled();
}

// The price and the barrels' prizes are reckoned on every line of the room at the bet unit, whatever lines are played;
// the room's range for buying, times its multiple, bounds the price, its ends included.
TEST_F(FrontierGulchRound, ThePriceAndTheBarrelsAreReckonedOnTheRoomsLines) {
    const double unit = Room().GetBetUnitValue();
    const double miniOnTwenty = Slot().BarrelPrize(0);
    Room().LineMaxLimit = 25;
    EXPECT_DOUBLE_EQ(Slot().buyFreeSpin->Price(), unit * 25 * Room().IndepGameBetMulti);
    EXPECT_DOUBLE_EQ(Slot().BarrelPrize(0), miniOnTwenty * 25 / 20);
    Room().IndepMinRateLimit = Room().IndepMaxRateLimit = unit * 25;
    EXPECT_TRUE(Slot().buyFreeSpin->CanBuy());
    Room().IndepMaxRateLimit = unit * 24;
    EXPECT_FALSE(Slot().buyFreeSpin->CanBuy());
}

// The barrels take the server's odds as the bet changes and as each round starts, in a feature as outside one.
TEST_F(FrontierGulchRound, EveryRoundTakesTheServersBarrelOdds) {
    Deal("free-games");
    Deal("lose");
    Stake();
    PlayUntil("a free spin", [] { return Round().FreeGameRound == 1; });
    const std::vector<int> dealt = std::exchange(Round().LeftWild_X, std::vector<int>(10, 1000));
    Slot().押注變更();
    EXPECT_DOUBLE_EQ(Slot().BarrelPrize(0), MainUser().TotalBet * 1000);
    // The round in play was dealt at the server's odds.
    Round().LeftWild_X = dealt;
    Slot().押注變更();
    PlayOut();
    Round().LeftWild_X.assign(10, 700);
    Slot().押注變更();
    EXPECT_DOUBLE_EQ(Slot().BarrelPrize(0), MainUser().TotalBet * 700);
}

// Either song plays on into the other as a round starts; where a celebration's song has taken their place, the round
// brings the bought game's song in a bought game and the base game's otherwise.
TEST_F(FrontierGulchRound, TheGamesSongsPlayOnIntoEachOther) {
    const auto playing = [](FrontierGulch_Song song) { return GameAudio().IsSpecialSongPlaying(song); };
    constexpr float kSongIn = 1.2f;  // a song comes in over its fade
    GameAudio().PlaySong(FrontierGulch_Song::FGR_FreeGameBGM);
    Wait(kSongIn);
    EXPECT_FALSE(Slot().CheckBGM());
    EXPECT_TRUE(playing(FrontierGulch_Song::FGR_FreeGameBGM));
    // By the independent game's mode alone, through a won free game too; a mode of neither kind starts none.
    struct Case {
        int mode;
        bool inFeature;
        std::optional<FrontierGulch_Song> song;
    };
    for (const Case& c :
         {Case{0, false, FrontierGulch_Song::FGR_NormalGameBGM}, Case{0, true, FrontierGulch_Song::FGR_NormalGameBGM},
          Case{1, false, FrontierGulch_Song::FGR_FreeGameBGM}, Case{2, false, std::nullopt}}) {
        Round().IndepGameMode = c.mode;
        Slot().freeGame.bonusTime = c.inFeature;
        GameAudio().PlaySong(FrontierGulch_Song::FGR_megawin);
        Wait(kSongIn);
        EXPECT_TRUE(Slot().CheckBGM()) << c.mode;
        Wait(kSongIn);
        EXPECT_EQ(playing(FrontierGulch_Song::FGR_NormalGameBGM), c.song == FrontierGulch_Song::FGR_NormalGameBGM)
            << c.mode << c.inFeature;
        EXPECT_EQ(playing(FrontierGulch_Song::FGR_FreeGameBGM), c.song == FrontierGulch_Song::FGR_FreeGameBGM)
            << c.mode << c.inFeature;
    }
    Round().IndepGameMode = 0;
    Slot().freeGame.bonusTime = false;
}

TEST_F(FrontierGulchRound, TheReelsStand192Apart) {
    for (int reel = 1; reel < kGrid.Reels(); ++reel) {
        EXPECT_FLOAT_EQ(
            Slot().reels->ReelAt(reel).GetNode().position.x - Slot().reels->ReelAt(reel - 1).GetNode().position.x, 192)
            << reel;
    }
}

// In the test mode the reels start and stop without their sounds and a round's wins are silent, but for a barrel.
class FrontierGulchTestMode : public FrontierGulchRound {
protected:
    void SetUp() override {
        UseAsset("settings.json", R"({"TsetStaticVar": true})");
        FrontierGulchRound::SetUp();
    }
};

// The test switch's room: twenty bet units from 1, no least bet, nine lines at most, a hundred to the coin, 20000 to
// play.
TEST_F(FrontierGulchTestMode, TheGameSitsInTheTestRoom) {
    ExpectTheSeatedNineLineTestRoom();
}

TEST_F(FrontierGulchTestMode, OnlyABarrelIsHeard) {
    using enum FrontierGulch_Sound;
    SoundPlays plays;
    for (const char* scenario : {"wild", "four-scatters"}) {
        Deal(scenario);
        Stake();
        PlayOut();
    }
    for (const FrontierGulch_Sound sound : {FGR_Roll1, FGR_RollStop, FGR_symbol_wild, FGR_symbol_wild02,
                                            FGR_symbol_normal, FGR_symbol_scatter, FGR_FreeGameStart}) {
        EXPECT_EQ(plays.Of(sound), 0) << EnumName(sound);
    }
    plays.Clear();
    Deal("barrel");
    Stake();
    PlayOut();
    EXPECT_EQ(plays.Of(FGR_symbol_barrel), 1);
    EXPECT_EQ(plays.Of(FGR_symbol_barrel02), 1);
}

// Each swap brings the background behind to the front with the present picture; a draw of 0 first moves the picture on
// to the next of the three, in turn from the middle one.
TEST_F(FrontierGulchRound, TheBackgroundsTakeTurnsAndADrawOfZeroBringsTheNextPicture) {
    FrontierGulch_QvGM& game = Slot();
    struct Swap {
        int draw;
        bool firstInFront;
        std::string_view picture;
    };
    const Swap swaps[] = {{7, false, "Backdrop"},
                          {0, true, "Backdrop_Night"},
                          {20, false, "Backdrop_Night"},
                          {0, true, "Backdrop_Dusk"},
                          {0, false, "Backdrop"}};
    EXPECT_EQ(game.BG01->sprite, FindSprite("Backdrop"));
    EXPECT_EQ(game.BG02->GetNode().alpha, 0);
    for (const Swap& swap : swaps) {
        game.BgChange(swap.draw);
        Wait(1.1);
        const Image& front = swap.firstInFront ? *game.BG01 : *game.BG02;
        const Image& behind = swap.firstInFront ? *game.BG02 : *game.BG01;
        EXPECT_EQ(front.sprite, FindSprite(swap.picture)) << swap.picture;
        EXPECT_EQ(front.GetNode().alpha, 1);
        EXPECT_EQ(behind.GetNode().alpha, 0);
    }
}

}  // namespace
}  // namespace gh::frontier_gulch
