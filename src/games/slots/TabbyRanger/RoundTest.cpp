// The bought free game and the spin game as the player meets them: a purchase costs the price on the button, auto buy
// buys the next one, and a spin game cut off shows its settlement on return without being played again.
#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "core/notices/Marquees.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Animator.h"
#include "games/slots/TabbyRanger/Manager.h"
#include "games/slots/TabbyRanger/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/Banner.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/CellView.h"
#include "slot/panel/BetSettingController.h"
#include "tests/support/BuyButtonChecks.h"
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
    static bool Bought() { return Round().IndepGameMode == 1 && Round().HSAWild_X == 1; }
    static tabby_ranger::TabbyRanger_QvGM& Slot() { return *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>(); }
    static bool BackToNormal() {
        return Round().IndepGameMode == 0 && Round().HSAWild_X == 0 && Round().SCWild_X == 0 && !ExitIsLocked();
    }
};

// A coin flight between two cells' points: a big coin for type 1, a small one else, each for 1 s, and back to its pool.
TEST_F(TabbyRangerRound, CoinBuildFliesACoinBetweenTwoCellsForASecond) {
    auto& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    ASSERT_EQ(game.Accumulate_StartPosition.size(), 15u);
    game.CoinBuild(0, 14, 1);
    game.CoinBuild(14, 0, 2);
    ASSERT_EQ(game.accumulate->mBlessingClass.size(), 2u);
    EXPECT_EQ(game.accumulate->mBlessingClass[0]->coinpool.Get(), game.accumulate->BigCoinPool.Get());
    EXPECT_EQ(game.accumulate->mBlessingClass[1]->coinpool.Get(), game.accumulate->SmallCoinPool.Get());
    EXPECT_EQ(game.accumulate->mBlessingClass[0]->pos2, game.Accumulate_StartPosition[14]);
    EXPECT_EQ(game.accumulate->mBlessingClass[0]->DestroyTime, 1);
    Wait(1.1);
    EXPECT_TRUE(game.accumulate->mBlessingClass.empty());
}

// The backdrop and the box turn to the free game's as its title comes up, and the box fades in again as the title
// ends; the backdrop turns back only when the base game comes back, after the settlement and the celebration of the
// free game's total.
TEST_F(TabbyRangerRound, TheFreeGamesBackdropComesWithItsTitleAndGoesWithTheFreeGame) {
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy() && node->alpha > 0.99f;
    };
    Deal("free-games");
    Stake();
    WaitUntil("the title", [] { return Round().FreeGameAction && Scenes::Find<Banner>()->IsOpen(); }, kGameTimeout);
    EXPECT_TRUE(shown("FreeBackdrop"));
    EXPECT_TRUE(shown("FreeGameBox")) << "the box stands under the title";
    const Animator& box = Scenes::FindNode("FreeGameBox", true)->Get<Animator>();
    EXPECT_FALSE(box.IsIn("FadeIn"));
    WaitUntil("the title's end", [] { return !Scenes::Find<Banner>()->IsOpen(); }, kGameTimeout);
    EXPECT_TRUE(box.IsIn("FadeIn")) << "it fades in as the title ends";
    WaitUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    WaitUntil("its close", [] { return !Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    Wait(0.5);
    EXPECT_FALSE(shown("FreeGameBox"));
    EXPECT_TRUE(shown("FreeBackdrop")) << "through the celebration of the free game's total";
    PlayOut();
    EXPECT_FALSE(Scenes::FindNode("FreeBackdrop", true)->ActiveInHierarchy());
}

// The free game's box stands through the free spins and goes as the settlement opens, not as it closes.
TEST_F(TabbyRangerRound, TheFreeGamesBoxGoesAsItsSettlementOpens) {
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Deal("free-games");
    Stake();
    WaitUntil("the free spins", [&] { return shown("FreeGameBox"); }, kGameTimeout);
    WaitUntil("the settlement", [&] { return shown("Settlement"); }, kGameTimeout);
    EXPECT_FALSE(shown("FreeGameBox"));
    WaitUntil("its close", [&] { return !shown("Settlement"); }, kGameTimeout);
    EXPECT_FALSE(shown("FreeGameBox"));
    PlayOut();
    ExpectCreditSettled();
}

// The box writes the spins left and the win alone: a free game with a multiplier shows none beside them.
TEST_F(TabbyRangerRound, TheFreeGamesBoxWritesNoMultiplier) {
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Deal("free-games");
    Stake();
    WaitUntil("the title", [] { return Round().FreeGameAction && Scenes::Find<Banner>()->IsOpen(); }, kGameTimeout);
    Round().FreeGameMultiplier = 3;
    WaitUntil("the free spins", [&] { return shown("FreeGameBox"); }, kGameTimeout);
    EXPECT_EQ(Scenes::FindNode("FreeGameMultiplier", true)->Get<Text>().GetText(), "");
    EXPECT_NE(Scenes::FindNode("FreeSpinsLeft", true)->Get<Text>().GetText(), "");
    PlayOut();
}

// While the free game settles, the buy panel writes the last round's win under its button, and takes it away with the
// settlement.
TEST_F(TabbyRangerRound, TheBuyPanelWritesTheRoundsWinWhileTheFreeGameSettles) {
    Deal("free-games");
    Stake();
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy();
    };
    bool early = false;
    WaitUntil(
        "the settlement's count",
        [&] {
            early = early || (shown("BuyCreditText") && !Round().FreeGameAction);
            return shown("Settlement") && shown("BuyCreditText");
        },
        kGameTimeout);
    EXPECT_FALSE(early);
    EXPECT_EQ(Scenes::FindNode("BuyCreditText", true)->Get<Text>().GetText(), ScoreText(MainUser().GameWinCredit()));
    WaitUntil("its close", [&] { return !shown("Settlement"); }, kGameTimeout);
    EXPECT_FALSE(shown("BuyCreditText"));
    PlayOut();
    ExpectCreditSettled();
}

// The three marquees stand lower from the end of the free game's title until its settlement has closed.
TEST_F(TabbyRangerRound, TheMarqueesStandLowerThroughTheFreeGame) {
    const auto heights = [] {
        return std::set<float>{MarqueeManager::Instance()->GetNode().position.y,
                               SystemMarqueeManager::Instance()->GetNode().position.y,
                               CarouselMarqueeManager::Instance()->GetNode().position.y};
    };
    EXPECT_EQ(heights(), std::set<float>{304.5f});
    Deal("free-games");
    Stake();
    WaitUntil("the title", [] { return Round().FreeGameAction && Scenes::Find<Banner>()->IsOpen(); }, kGameTimeout);
    EXPECT_EQ(heights(), std::set<float>{304.5f}) << "not under the title";
    WaitUntil("the title's end", [] { return !Scenes::Find<Banner>()->IsOpen(); }, kGameTimeout);
    Wait(0.1);
    EXPECT_EQ(heights(), std::set<float>{252.5f});
    WaitUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_EQ(heights(), std::set<float>{252.5f}) << "through the settlement";
    WaitUntil("its close", [] { return !Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_EQ(heights(), std::set<float>{304.5f});
    PlayOut();
}

// Three scatters in a free game add exactly ten spins, and the free game's box stirs with them.
TEST_F(TabbyRangerRound, ARetriggerAddsTenSpinsAndStirsTheFreeGamesBox) {
    const tabby_ranger::TabbyRanger_QvGM& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    Deal("retrigger");
    Stake();
    int before = -1;
    int added = 0;
    PlayUntil(
        "the retrigger",
        [&] {
            added = before >= 0 ? game.freeGame.spins - before : 0;
            before = game.freeGame.bonusTime ? game.freeGame.spins : -1;
            return added > 0;
        },
        kGameTimeout);
    EXPECT_EQ(added, 10);
    const Animator& box = Scenes::FindNode("FreeGameBox", true)->Get<Animator>();
    EXPECT_TRUE(box.IsIn("Again"));
    // The box tells of them alone: no banner comes.
    for (int frame = 0; frame < 30; ++frame) {
        Wait(0.1);
        EXPECT_FALSE(game.banner->IsOpen()) << "at " << (frame + 1) * 0.1 << " s";
    }
    PlayOut();
    ExpectCreditSettled();
}

// Each reel rings its stop as it is told to stop, 0.2 s after the one before, not as it lands; the ring before has
// ended by then, so each one sounds.
TEST_F(TabbyRangerRound, EachReelRingsItsStopAsItIsToldToStop) {
    ReelSet& reels = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->reels;
    Object watch;
    std::vector<double> told;
    reels.onToldToStop.Subscribe(watch, [&](int) { told.push_back(Time::Now()); });
    Deal("lose");
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    hearing.Report();
    std::vector<double> rung;
    WaitUntil("the reels to rest", [&] {
        for (std::string heard = hearing.Report(); heard.find("TRA_reelstop") != std::string::npos;
             heard.erase(0, heard.find("TRA_reelstop") + 1)) {
            rung.push_back(Time::Now());
        }
        return reels.AtRest();
    });
    ASSERT_EQ(told.size(), 5u);
    ASSERT_EQ(rung.size(), 5u);
    for (std::size_t reel = 0; reel < 5; ++reel) {
        EXPECT_NEAR(rung[reel], told[reel], 0.03) << reel;
        if (reel > 0) EXPECT_NEAR(told[reel] - told[reel - 1], 0.2, 0.03) << reel;
    }
    PlayOut();
}

// A press while the reels spin tells them all to stop in one frame: they ring once, not five times over each other.
TEST_F(TabbyRangerRound, ReelsToldToStopTogetherRingOnce) {
    ReelSet& reels = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->reels;
    Object watch;
    std::set<double> toldAt;
    reels.onToldToStop.Subscribe(watch, [&](int) { toldAt.insert(Time::Now()); });
    Deal("lose");
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    SoundPlays plays;
    Tap("SpinButton");
    WaitUntil("the reels to rest", [&] { return reels.AtRest(); });
    ASSERT_EQ(toldAt.size(), 1u) << "all five told in one frame";
    EXPECT_EQ(plays.Of("TRA_reelstop"), 1);
    PlayOut();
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

// The spin game's cells stop with the reels' sound, unless the ring before still sounds: they stop 0.1 s apart, closer
// than a ring lasts. Every boots that they catch rings, and so does every held boots that a round raises, as its cell
// stops.
TEST_F(TabbyRangerRound, TheSpinGamesCellsRingTheirStopsInTurn) {
    Deal("boots");
    Stake();
    WaitUntil("the spin game", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    using namespace tabby_ranger;
    std::vector<int> held(kCells, none);
    for (const auto& [cell, symbol] : Round().SlotInfo) {
        held.at(cell) = symbol == Boots_spin ? Boots_spin : none;
    }
    int raised = 0;
    for (int round = 0; round < kSpinRounds; ++round) {
        for (int cell = 0; cell < kCells; ++cell) {
            const int level = Round().LeftWild_X.at(round * kCells + cell);
            raised += held[cell] != none && IsBoots(level) && level != held[cell] ? 1 : 0;
            held[cell] = IsBoots(level) ? level : held[cell];
        }
    }
    ASSERT_GT(raised, 0) << "the scenario raises some boots";
    HoldBoard& board = *Scenes::Find<HoldBoard>();
    WaitUntil("its first round", [&] { return !board.reels->AtRest(); }, kGameTimeout);
    SoundPlays plays;
    int caught = 0;
    board.onCaught.Subscribe(plays, [&](int) { ++caught; });
    WaitUntil("the end of the spin game", [] { return Sight::Find("BootsBoard") == nullptr; }, kGameTimeout);
    EXPECT_GT(plays.Of("TRA_reelstop"), kSpinRounds) << "each round rings more than once";
    EXPECT_LT(plays.Of("TRA_reelstop"), kSpinRounds * kCells) << "a ring still sounding holds the next cell's back";
    EXPECT_EQ(plays.Of("TRA_BootsHit"), caught + raised);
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
    SoundPlays plays;
    WaitUntil("its close", [&] { return plays.Of(tabby_ranger::TabbyRanger_Song::TRA_NormalGame_BGM) > 0; }, 10);
    EXPECT_EQ(plays.Of(tabby_ranger::TabbyRanger_Song::TRA_NormalGame_BGM), 1) << "the game's song comes as it closes";
    EXPECT_FALSE(Scenes::FindNode("SpinBackdrop", true)->ActiveSelf());
    EXPECT_NE(Sight::Find("Settlement"), nullptr) << "and the settlement stands 2 s more";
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

// A purchase leaves the bet panel as it was: the line bet may still be raised, and the purchase then goes out at the
// new bet, its price written anew.
TEST_F(TabbyRangerRound, APurchaseLeavesTheBetFreeAndGoesOutAtTheNewBet) {
    Buy();
    ASSERT_TRUE(Bought());
    EXPECT_FALSE(BetLocks::Now(false).higherBet);
    const double unit = Room().GetBetUnitValue();
    Tap("BetButton");
    Tap("LineBetPlus");
    ASSERT_GT(Room().GetBetUnitValue(), unit);
    // Under the bought game's face, the price is written anew.
    EXPECT_EQ(Scenes::FindNode("BuyDialogPrice", true)->Get<Text>().GetText(),
              UserInterfaceInfo().CreditConvertRatioForText_Symbol(Price(), false, true, 100'000));
    const std::size_t before = Server().requests().size();
    Wait(1.2);
    Tap("SpinButton");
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
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// The boots board's score board sounds as it opens, as it settles into its count and as it ends; a bought game's
// frame makes way for the board and comes back with the settlement.
// A purchase brings the bought game's frame up around the reels, with a flash over it and one around the buy button,
// each once; the frame makes way for the spin game's board and comes back with its settlement.
TEST_F(TabbyRangerRound, TheSpinGamesScoreBoardSoundsAndTheBoughtFrameMakesWay) {
    SoundPlays plays;
    const auto frame = [] { return Scenes::FindNode("BoughtFrame", true)->ActiveInHierarchy(); };
    const Node& reelFlash = *Scenes::FindNode("BoughtReelFlash", true);
    const Node& chooseFlash = *Scenes::FindNode("BoughtChooseFrame", true);
    EXPECT_FALSE(reelFlash.ActiveSelf() || chooseFlash.ActiveSelf());
    Deal("buy-with-boots");
    Buy();
    EXPECT_TRUE(frame());
    EXPECT_TRUE(reelFlash.ActiveSelf() && reelFlash.Get<Animator>().IsIn("ReelAni"));
    EXPECT_TRUE(chooseFlash.ActiveSelf() && chooseFlash.Get<Animator>().IsIn("ChooseFrameAni"));
    Wait(1.2);
    EXPECT_FALSE(reelFlash.ActiveSelf() || chooseFlash.ActiveSelf()) << "each flashes once";
    EXPECT_TRUE(frame());
    PlayUntil(
        "the boots board", [] { return Scenes::FindNode("BootsBoard", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_FALSE(frame()) << "behind the board";
    PlayUntil(
        "the score board", [] { return Scenes::FindNode("SpinScoreBoard", true)->ActiveInHierarchy(); }, kGameTimeout);
    EXPECT_EQ(plays.Of("TRA_SpinGame_panelOP"), 1);
    PlayUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); }, kGameTimeout);
    EXPECT_TRUE(frame()) << "back with the settlement";
    EXPECT_EQ(plays.Of("TRA_SpinGame_panelST"), 1);
    EXPECT_EQ(plays.Of("TRA_SpinGame_panelED"), 1);
    PlayUntil("the settlement's end", [] { return !Scenes::FindNode("Settlement", true)->ActiveSelf(); }, kGameTimeout);
    EXPECT_TRUE(frame()) << "still there as the settlement has gone";
    EXPECT_FALSE(reelFlash.ActiveSelf() || chooseFlash.ActiveSelf()) << "no flash with it";
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// The dialog opens over a bet plane the player has open and leaves it open; with the bet plane shut it closes the
// auto plane, and the count armed there does not start auto play under the dialog but stays armed: the next spin
// starts it.
TEST_F(TabbyRangerRound, TheBuyDialogLeavesAnOpenBetPlaneOpen) {
    const auto shown = [](std::string_view name) { return Scenes::FindNode(name) != nullptr; };
    Tap("BetButton");
    ASSERT_TRUE(shown("BetSettingPlane"));
    Tap("BuyButton");
    EXPECT_TRUE(shown("BuyDialog"));
    EXPECT_TRUE(shown("BetSettingPlane"));
    EXPECT_TRUE(UserInterfaceInfo().IsBetSetting);
    EXPECT_FALSE(UserInterfaceInfo().IsAutoSetting);
    Tap("BuyCancel");
    EXPECT_TRUE(shown("BetSettingPlane"));

    Tap("BetButton");
    Wait(0.2);
    ASSERT_FALSE(shown("BetSettingPlane"));
    Tap("AutoButton");
    ASSERT_TRUE(shown("AutoSettingPlane"));
    Tap("BuyButton");
    Wait(0.2);
    EXPECT_TRUE(shown("BuyDialog"));
    EXPECT_FALSE(shown("AutoSettingPlane"));
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    Tap("BuyCancel");
    Tap("SpinButton");
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    PlayOut();
}

// The button's price is drawn narrower as the price grows.
TEST_F(TabbyRangerRound, TheBuyPriceNarrowsAtAMillionAndAtTenMillion) {
    struct Case {
        double price;
        float width;
    };
    const Node& text = *Scenes::FindNode("BuyPrice", true);
    for (const auto [price, width] : {Case{999'999, 0.8f}, Case{1'000'000, 0.75f}, Case{10'000'000, 0.6f}}) {
        Room().IndepGameBetMulti =
            static_cast<int>(std::lround(price / (Room().GetBetUnitValue() * Room().LineMaxLimit)));
        ASSERT_DOUBLE_EQ(tabby_ranger::TabbyRanger_QvGM::BuyPrice(), price);
        Wait(0.1);
        EXPECT_FLOAT_EQ(text.scale.x, width) << price;
        EXPECT_FLOAT_EQ(text.scale.y, 0.8f) << price;
    }
}

// The bar's figures grow as the panel is refreshed: at 1.5 from a million, at 1.2 from a hundred million; below a
// million they keep the size they had.
TEST_F(TabbyRangerRound, TheBarsFiguresGrowAtAMillionAndAtAHundredMillion) {
    auto& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const float usual = WaitFor("WinText").scale.x;
    const auto winScaleAt = [&](double win) {
        MainUser().SetArtWinCredit(win);
        game.LocalUpdate();
        const Vec3 scale = WaitFor("WinText").scale;
        EXPECT_FLOAT_EQ(scale.x, scale.y) << win;
        EXPECT_FLOAT_EQ(scale.z, 1) << win;
        return scale.x;
    };
    EXPECT_FLOAT_EQ(winScaleAt(999'999), usual);
    EXPECT_FLOAT_EQ(winScaleAt(5'000'000), 1.5f);
    EXPECT_FLOAT_EQ(winScaleAt(200'000'000), 1.2f);
    EXPECT_FLOAT_EQ(winScaleAt(999'999), 1.2f) << "a smaller figure keeps its size";
    EXPECT_FLOAT_EQ(WaitFor("TotalBetText").scale.x, usual);
    MainUser().SetArtCredit(5'000'000);
    game.LocalUpdate();
    EXPECT_FLOAT_EQ(WaitFor("CreditText").scale.x, 1.5f) << "the credit as well";
    MainUser().SetArtWinCredit(0);
    MainUser().SetArtCredit(MainUser().CurCredit());
}

// Once a bought free game is over the base game's backdrop comes back under its settlement, and the button writes its
// price whole until the bet changes.
TEST_F(TabbyRangerRound, ABoughtGameEndsUnderItsSettlementAndTheButtonWritesItsPriceWhole) {
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy();
    };
    Deal("buy");
    Buy();
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; }, kGameTimeout);
    WaitUntil("the settlement", [&] { return shown("Settlement"); }, kGameTimeout);
    WaitUntil("the bought game's end", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
    EXPECT_TRUE(shown("Settlement"));
    EXPECT_FALSE(shown("FreeBackdrop")) << "the base game's backdrop under the settlement";
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);

    Room().IndepGameBetMulti = 4'000'000;
    Wait(0.1);
    const InterfaceInfomation& display = UserInterfaceInfo();
    const double price = tabby_ranger::TabbyRanger_QvGM::BuyPrice();
    EXPECT_EQ(TextOf("BuyPrice"), display.CreditConvertRatioForText(price, display.IsRate, false, true));
    static_cast<QvGM_Base&>(*Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()).押注變更();
    Wait(0.1);
    EXPECT_EQ(TextOf("BuyPrice"), display.CreditConvertRatioForText_Symbol(price, false, true, 100'000));
    EXPECT_NE(TextOf("BuyPrice"), display.CreditConvertRatioForText(price, display.IsRate, false, true));
    ExpectCreditSettled();
}

// From the confirmation to the bought game's return to the base game, the button wears a face of its own, with no
// price on it.
TEST_F(TabbyRangerRound, ABoughtGameCoversTheBuyButtonUntilItHasGoneBackToTheBaseGame) {
    const Image& button = Scenes::FindNode("BuyButton", true)->Get<Image>();
    const Sprite own = button.sprite;
    const auto bought = [&button] { return button.sprite == FindSprite("BuyButtonBought"); };
    Deal("buy");
    Buy();
    EXPECT_TRUE(bought());
    EXPECT_EQ(TextOf("BuyPrice"), "");
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; }, kGameTimeout);
    EXPECT_TRUE(bought()) << "through the bought game";
    EXPECT_EQ(TextOf("BuyPrice"), "");
    WaitUntil("the bought game's end", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
    Wait(0.05);
    EXPECT_TRUE(button.sprite == own);
    EXPECT_NE(TextOf("BuyPrice"), "");
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Cells of the boots board without boots show a blurred paying symbol at full light. Each level-3 boots draws a spray
// of coins from every lower boots, and each coin it then takes from an earlier level-3 boots rings as it comes in.
TEST_F(TabbyRangerRound, TheBootsBoardShowsBlurredCellsAndTheLevel3BootsCollectCoins) {
    Deal("boots-two-level-3");
    Stake();
    WaitUntil("the spin game", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    HoldBoard& board = *Scenes::Find<HoldBoard>();
    const auto blurred = [](const CellView& view) {
        for (int symbol = tabby_ranger::TabbyRanger; symbol <= tabby_ranger::J; ++symbol) {
            if (view.icon->sprite == BlurredSymbolSprite(symbol)) return true;
        }
        return false;
    };
    int empty = 0;
    for (int cell = 0; cell < tabby_ranger::kCells; ++cell) {
        if (tabby_ranger::IsBoots(board.reels->mResult.at(cell))) continue;
        ++empty;
        const CellView& view = board.reels->Cell(cell);
        EXPECT_TRUE(blurred(view)) << cell;
        EXPECT_EQ(view.icon->GetNode().color, kWhite) << cell;
    }
    EXPECT_GT(empty, 0);

    const tabby_ranger::SpinLists lists{.levels = Round().LeftWild_X};
    const int level3 = lists.FinalCount(3);
    ASSERT_GE(level3, 2);
    WaitUntil("the pay-out", [] { return Sight::Find("SpinWin") && Round().LeftWild_X.size() == 120; }, kGameTimeout);
    SoundPlays plays;
    std::size_t spray = 0;
    std::set<std::string, std::less<>> boardStates;
    const Animator& scoreBoard = Scenes::FindNode("SpinScoreBoard", true)->Get<Animator>();
    // The first level-3 boots stirs again as it pays a coin out, once it has been paid itself.
    const std::vector<int> last = lists.Round(7);
    const int first = static_cast<int>(std::ranges::find(last, tabby_ranger::Boots_spinL3) - last.begin());
    const CellView& firstView = board.reels->Cell(first);
    bool paysOut = false;
    std::map<int, Color> written;
    WaitUntil(
        "the end of the spin game",
        [&] {
            for (int cell = 0; cell < tabby_ranger::kCells; ++cell) {
                if (const Text& label = *board.reels->Cell(cell).label; !label.GetText().empty()) {
                    written[cell] = label.style.color;
                }
            }
            const Animator* stir = firstView.face->Find<Animator>();
            paysOut = paysOut || (!firstView.label->GetText().empty() && stir && stir->StateName() == "Land");
            boardStates.emplace(scoreBoard.StateName());
            const std::vector<Node*> children = Scenes::Current().Children();
            spray = std::max<std::size_t>(
                spray, std::ranges::count_if(children, [](const Node* node) { return node->name == "SprayCoin"; }));
            return Sight::Find("BootsBoard") == nullptr;
        },
        kGameTimeout);
    EXPECT_TRUE(paysOut);
    for (int cell = 0; cell < tabby_ranger::kCells; ++cell) {
        if (tabby_ranger::IsBoots(last[cell])) {
            ASSERT_TRUE(written.contains(cell)) << cell;
            EXPECT_EQ(written[cell], tabby_ranger::LevelColor(tabby_ranger::LevelOf(last[cell])))
                << "each level's values in its own colour, cell " << cell;
        }
    }
    EXPECT_GE(spray, 30u);
    EXPECT_TRUE(boardStates.contains("Coin")) << "the score board stirs as the coins come in";
    EXPECT_TRUE(boardStates.contains("DoorCoin"));
    EXPECT_EQ(plays.Of("TRA_symbolLV3payend"), level3 + level3 * (level3 - 1) / 2)
        << "once as each level-3 boots has collected, and once for every coin from an earlier one";
    PlayOut();
    ExpectCreditSettled();
}

// The boots board takes the reels' place as the spin game's title comes up, with no boots on it yet; the boots that
// opened the game lock on it only once the score board has opened.
TEST_F(TabbyRangerRound, TheBootsBoardComesWithTheTitleAndItsBootsLockAsTheScoreBoardHasOpened) {
    Deal("boots");
    SoundPlays plays;
    Stake();
    WaitUntil("the title", [&] { return plays.Of("TRA_SpinGame_title") > 0; }, kGameTimeout);
    SlotGame& slot = *Scenes::Find<SlotGame>();
    const Board base = slot.reels->mResult;
    Wait(0.1);
    ASSERT_TRUE(slot.banner->IsOpen());
    EXPECT_FALSE(slot.reels->GetNode().ActiveInHierarchy()) << "the reels make way under the title";
    const HoldBoard& board = *Scenes::Find<HoldBoard>();
    ASSERT_TRUE(board.GetNode().ActiveInHierarchy());
    const auto bootsOnBoard = [&] {
        return std::ranges::count_if(board.reels->mResult, [](int symbol) { return tabby_ranger::IsBoots(symbol); });
    };
    EXPECT_EQ(bootsOnBoard(), 0);
    WaitUntil("the score board", [] { return Sight::Find("SpinScoreBoard") != nullptr; }, kGameTimeout);
    EXPECT_EQ(bootsOnBoard(), 0) << "while the score board opens";
    WaitUntil("the lock", [&] { return plays.Of("TRA_symbolLV1coin") > 0; }, kGameTimeout);
    for (int cell = 0; cell < tabby_ranger::kCells; ++cell) {
        EXPECT_EQ(board.reels->mResult.at(cell) == tabby_ranger::Boots_spin, base.at(cell) == tabby_ranger::Boots_spin)
            << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// A bought free game taken up again keeps the free game's backdrop, with a reel background of its own until it is over;
// an earned one has the free game's alone.
TEST_F(TabbyRangerRound, ABoughtFreeGameTakenUpAgainHasAReelBackgroundOfItsOwn) {
    const auto shown = [](std::string_view name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->ActiveInHierarchy();
    };
    const auto takeUpAgain = [this] {
        PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; }, kGameTimeout);
        KillClient();
        SignIn();
        TakeSeat("TabbyRanger");
        Wait(0.5);
    };
    Deal("buy");
    Buy();
    takeUpAgain();
    EXPECT_TRUE(shown("FreeBackdrop"));
    EXPECT_TRUE(shown("BoughtReelBack"));
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_FALSE(shown("BoughtReelBack"));
    ExpectCreditSettled();

    Deal("free-games");
    Tap("SpinButton");
    takeUpAgain();
    EXPECT_TRUE(shown("FreeBackdrop"));
    EXPECT_FALSE(shown("BoughtReelBack"));
    PlayUntil("the normal game", [this] { return Game().IsAtRest() && !Round().FreeGameAction; }, kGameTimeout);
    ExpectCreditSettled();
}

// A free game taken up again, bought or won, brings its box in with the fade-in it has when a free game opens.
TEST_F(TabbyRangerRound, AFreeGameTakenUpAgainFadesItsBoxIn) {
    for (const char* scenario : {"buy", "free-games"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        if (std::string_view(scenario) == "buy") {
            Buy();
        } else {
            Tap("SpinButton");
        }
        PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; }, kGameTimeout);
        KillClient();
        SignIn();
        TakeSeat("TabbyRanger");
        Wait(0.1);
        const Node& box = Scenes::FindNode("FreeGamePanel", true)->Child("FreeGameBox");
        EXPECT_TRUE(box.ActiveInHierarchy());
        EXPECT_TRUE(box.Get<Animator>().IsIn("FadeIn"));
        PlayUntil("the normal game", [this] { return Game().IsAtRest() && !Round().FreeGameAction; }, kGameTimeout);
    }
}

// A bought free game taken up again goes on from the win the seat left, counted once: its box writes that win, not the
// bought game's win so far added to itself again.
TEST_F(TabbyRangerRound, ABoughtFreeGameTakenUpAgainCountsItsWinSoFarOnce) {
    const auto game = []() -> const tabby_ranger::TabbyRanger_QvGM& {
        return *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    };
    Deal("buy-with-boots");
    Buy();
    PlayUntil("the first free spin, which wins", [] { return Round().FreeGameRound == 1; }, kGameTimeout);
    KillClient();
    SignIn();
    TakeSeat("TabbyRanger");
    Wait(0.5);
    const GameInfoGlobal& round = Round();
    ASSERT_EQ(round.IndepGameMode, 1);
    ASSERT_GT(round.IndepGameWinAcc, 0);
    ASSERT_GT(round.FreeGameTotalWin, round.FeatureWin);
    const double left = round.FreeGameTotalWin - round.FeatureWin;
    EXPECT_DOUBLE_EQ(game().freeGame.bonusWin, left);
    EXPECT_EQ(Scenes::FindNode("FreeGamePanel", true)->Child("FreeGameBox").Child("FreeGameWin").Get<Text>().GetText(),
              ScoreText(left));
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// The free game's settlement opens with its own motion, counts the free spins' win up and stirs as the count reaches
// it.
TEST_F(TabbyRangerRound, TheSettlementOpensCountsAndStirsAtItsAmount) {
    const tabby_ranger::TabbyRanger_QvGM& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    Deal("free-games");
    Stake();
    PlayUntil(
        "the settlement", [&] { return Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); }, kGameTimeout);
    const Animator& animator = Scenes::FindNode("Settlement", true)->Get<Animator>();
    EXPECT_TRUE(animator.IsIn("Show"));
    WaitUntil("the count's end", [&] { return animator.IsIn("Counted"); }, kGameTimeout);
    EXPECT_EQ(TextOf("SettlementWin"), ScoreText(game.freeGame.GameWin()));
    // It stands 6 s and the 2 s of its message's close, whole until it goes.
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    Wait(7.9);
    EXPECT_NE(Sight::Find("Settlement"), nullptr);
    EXPECT_GT(settlement.alpha, 0.99f);
    Wait(0.2);
    EXPECT_EQ(Sight::Find("Settlement"), nullptr);
    PlayOut();
    ExpectCreditSettled();
}

// The game's help is five pages, the jackpots' page after them.
TEST_F(TabbyRangerRound, TheHelpHasFivePagesOfItsOwn) {
    Tap("MenuButton");
    Tap("HelpButton");
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 6");
}

// The five reel columns stand at -336, -169, -1.5, 166 and 336 from the window's middle, and so do the boots board's.
TEST_F(TabbyRangerRound, TheReelColumnsStandWhereTheLayoutPutsThem) {
    auto& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    constexpr std::array kColumnX{-336.f, -169.f, -1.5f, 166.f, 336.f};
    const ReelSet& reels = *game.reels;
    const ReelSet& boots = *Scenes::FindNode("BootsBoard", true)->Get<HoldBoard>().reels;
    for (const ReelSet* set : {&reels, &boots}) {
        for (int reel = 0; reel < 5; ++reel) {
            EXPECT_NEAR(set->CellPosition(set->grid().Cell(reel, 0)).x, kColumnX[reel], 0.01f)
                << set->GetNode().name << " " << reel;
        }
    }
}

// The main reels run past sharp, the spin game's cells blurred.
TEST_F(TabbyRangerRound, TheMainReelsRunSharpAndTheBootsBoardBlurred) {
    const auto runningBlurred = [](const Node& reels) {
        int sharp = 0;
        int blurred = 0;
        std::vector<const Node*> open{&reels};
        while (!open.empty()) {
            const Node& node = *open.back();
            open.pop_back();
            for (const Node* child : node.Children()) open.push_back(child);
            if (node.name != "Passer" || !node.ActiveInHierarchy()) continue;
            const Sprite& sprite = node.Get<Image>().sprite;
            for (int symbol = tabby_ranger::TabbyRanger; symbol <= tabby_ranger::Boots_spinL3; ++symbol) {
                sharp += sprite == SymbolSprite(symbol);
                blurred += sprite == BlurredSymbolSprite(symbol);
            }
        }
        return std::pair{sharp, blurred};
    };
    const ReelSet& reels = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->reels;
    Deal("boots");
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(4).IsSpinning(); });
    Wait(0.1);
    const auto [sharp, blurred] = runningBlurred(reels.GetNode());
    EXPECT_GT(sharp, 0);
    EXPECT_EQ(blurred, 0);
    WaitUntil("the spin game", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    const HoldBoard& board = *Scenes::Find<HoldBoard>();
    WaitUntil("its first round", [&] { return !board.reels->AtRest(); }, kGameTimeout);
    Wait(0.3);
    EXPECT_GT(runningBlurred(board.reels->GetNode()).second, 0);
    PlayOut();
    ExpectCreditSettled();
}

// From a free game's settlement until the next spin the buy button is awake; after a bought one, only from a second
// after the game has gone back to the base game.
TEST_F(TabbyRangerRound, TheBuyButtonWakesThroughAFreeGamesSettlement) {
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    const auto settlement = [] { return Scenes::FindNode("Settlement", true)->ActiveInHierarchy(); };
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", settlement, kGameTimeout);
    Wait(0.1);
    EXPECT_TRUE(button.interactable);
    // It stays awake as the settlement goes, through the pause before the next spin.
    WaitUntil("the settlement's end", [&] { return !settlement(); }, kGameTimeout);
    Wait(0.1);
    EXPECT_FALSE(Game().IsAtRest());
    EXPECT_TRUE(button.interactable) << "after the settlement, until the next spin";
    PlayUntil("the normal game", [this] { return Game().IsAtRest(); }, kGameTimeout);

    Deal("buy");
    Buy();
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; }, kGameTimeout);
    WaitUntil("its settlement", settlement, kGameTimeout);
    EXPECT_FALSE(button.interactable);
    WaitUntil("the bought game's end", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
    const double ended = Time::Now();
    WaitUntil("the button", [&] { return button.interactable; }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - ended, 1, 0.05);
    EXPECT_TRUE(settlement());
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// A spin game on a free game's last spin wakes the buy button with its settlement, as one in the base game does, and it
// stays awake through the free game's settlement and celebration until the game is at rest. A bought game's does so
// too, once the bought game has gone back to the base game. A spin game before the last free spin leaves it locked.
TEST_F(TabbyRangerRound, ASpinGameOnTheLastFreeSpinWakesTheBuyButtonWithItsSettlement) {
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    for (const char* scenario : {"free-games-boots-on-last-spin", "buy-boots-on-last-spin", "free-games-with-boots"}) {
        SCOPED_TRACE(scenario);
        const bool onTheLast = std::string_view(scenario) != "free-games-with-boots";
        Deal(scenario);
        if (std::string_view(scenario).starts_with("buy")) {
            Buy();
        } else {
            Stake();
        }
        PlayUntil(
            "the spin game's settlement",
            [&] { return settlement.ActiveSelf() && Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->bonus.spinTime; },
            kGameTimeout);
        Wait(0.1);
        EXPECT_EQ(button.interactable, onTheLast);
        if (!onTheLast) {
            WaitUntil("its end", [&] { return !settlement.ActiveSelf(); }, kGameTimeout);
            Wait(0.1);
            EXPECT_FALSE(button.interactable) << "until the free game's last spin";
            PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
            continue;
        }
        int lockedFrames = 0;
        WaitUntil(
            "the rest",
            [&] {
                lockedFrames += button.interactable ? 0 : 1;
                return Game().IsAtRest();
            },
            kGameTimeout);
        EXPECT_EQ(lockedFrames, 0);
        EXPECT_TRUE(button.interactable);
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    }
    ExpectCreditSettled();
}

// As a bought game goes back to the base game the buy button loses its bought face and is uncovered at once, where the
// price allows; it takes no tap for a second more. With the credit short of the price it is covered then.
TEST_F(TabbyRangerRound, ABoughtGamesEndUncoversTheBuyButtonASecondBeforeItTakesTaps) {
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    for (const bool short_ : {false, true}) {
        SCOPED_TRACE(short_ ? "short of the price" : "the price covered");
        Deal("buy");
        Buy();
        PlayUntil(
            "the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; }, kGameTimeout);
        WaitUntil(
            "the stop", [] { return Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->reels->getResult; }, kGameTimeout);
        const double credit = MainUser().CurCredit();
        if (short_) {
            MainUser().SetCurCredit(Price() - 0.01);
        }
        WaitUntil("the bought game's end", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
        const double ended = Time::Now();
        Wait(0.05);
        int deadFrames = 0;
        int coveredFrames = 0;
        WaitUntil(
            "a second on",
            [&] {
                deadFrames += button.interactable ? 0 : 1;
                coveredFrames += button.dimsWhenLocked ? 1 : 0;
                return Time::Now() - ended >= 0.9;
            },
            5);
        EXPECT_GT(deadFrames, 0);
        if (short_) {
            EXPECT_EQ(coveredFrames, deadFrames);
            MainUser().SetCurCredit(credit);
        } else {
            EXPECT_EQ(coveredFrames, 0);
            WaitUntil("the button", [&] { return button.interactable; }, 1);
        }
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    }
}

// A bought game whose last spin opens a spin game goes back to the base game under it, and a second later the buy
// button takes taps, through the spin game's rounds.
TEST_F(TabbyRangerRound, ABoughtGamesLastSpinGameLeavesTheBuyButtonAwakeOnceTheGameIsBack) {
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    const auto& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    Deal("buy-boots-on-last-spin");
    Buy();
    PlayUntil("the last free spin", [] { return Round().FreeGameAction && Round().FreeGameRound == 10; }, kGameTimeout);
    WaitUntil("the bought game's end", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
    ASSERT_TRUE(game.bonus.spinTime || Sight::Find("BootsBoard") != nullptr) << "under the spin game";
    Wait(1.05);
    EXPECT_TRUE(button.interactable);
    int lockedFrames = 0;
    WaitUntil(
        "the spin game's settlement",
        [&] {
            lockedFrames += button.interactable ? 0 : 1;
            return Scenes::FindNode("Settlement", true)->ActiveSelf();
        },
        kGameTimeout);
    EXPECT_EQ(lockedFrames, 0);
    Tap("BuyButton");
    EXPECT_NE(Sight::Find("BuyConfirm"), nullptr);
    Tap("BuyCancel");
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// As the last free spin's win has counted up under the free game's settlement the buy button is uncovered whatever the
// price: short of it the button takes no tap, and a tap covers it.
TEST_F(TabbyRangerRound, TheFreeGamesSettlementUncoversTheBuyButtonShortOfThePriceUntilItIsTapped) {
    Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    const Node& settled = *Scenes::FindNode("BuyCreditText", true);
    Deal("free-games");
    Stake();
    PlayUntil("the last free spin", [] { return IsLastFreeSpin() && !Slot().reels->AtRest(); }, kGameTimeout);
    const double credit = MainUser().CurCredit();
    MainUser().SetCurCredit(Price() - 0.01);
    WaitUntil("the stop", [] { return Slot().reels->AtRest(); }, kGameTimeout);
    EXPECT_TRUE(button.dimsWhenLocked) << "covered as the reels stop";
    WaitUntil("the count-up", [&] { return settled.ActiveSelf(); }, kGameTimeout);
    Wait(0.05);
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(button.dimsWhenLocked) << "uncovered, short of the price";
    Tap(Screen::FromLocal(button.GetNode()));
    Wait(0.05);
    EXPECT_EQ(Sight::Find("BuyConfirm"), nullptr);
    EXPECT_TRUE(button.dimsWhenLocked) << "covered by the tap";
    MainUser().SetCurCredit(credit);
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// The spin game's settlement stands whole, without fading, for 6 s and 2 s after it has opened (1.2 s), and goes at
// once; from its opening the buy button takes taps again, in the base game, until the next spin.
TEST_F(TabbyRangerRound, TheSpinGamesSettlementStandsWholeUntilItGoesAndTheBuyButtonWakesWithIt) {
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    Deal("boots-no-level-3");
    Stake();
    WaitUntil("the boots board", [] { return Sight::Find("BootsBoard") != nullptr; }, kGameTimeout);
    EXPECT_FALSE(button.interactable) << "through the spin game";
    WaitUntil("the settlement", [&] { return settlement.ActiveSelf(); }, kGameTimeout);
    const double opened = Time::Now();
    Wait(0.1);
    EXPECT_TRUE(button.interactable) << "as the settlement opens";
    Wait(9.0 - 0.1);
    EXPECT_TRUE(settlement.ActiveInHierarchy());
    EXPECT_GT(settlement.alpha, 0.99f);
    EXPECT_FALSE(settlement.Get<Animator>().IsIn("Hide"));
    WaitUntil("its end", [&] { return !settlement.ActiveSelf(); }, kGameTimeout);
    EXPECT_NEAR(Time::Now() - opened, 1.2 + 6 + 2, 0.05);
    EXPECT_TRUE(button.interactable);
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Back in the base game a spin game's round goes on as its settlement goes: a win of 8 to 50 bets stands its half
// second and a big win until a tap once its first second on the state's clock is past; the round's pause of a second
// on that clock follows, and the next spin is taken then, while the game comes back from the spin game beside it. That
// round is the player's own: nothing of the way back undoes it, and the exit is free once it is at rest.
TEST_F(TabbyRangerRound, AfterABaseSpinGameTheNextSpinIsTakenOnceItsWinIsCelebrated) {
    struct Case {
        std::string scenario;
        int kind;         // of the spin game's win: 1 for below 2, at most 3 for 3 and above
        double earliest;  // from the settlement's going to the next spin taken, tapping every 0.25 s
        double latest;
    };
    // The state's clock runs at double speed: the pause is 0.5 s, the kind 2's stand 0.25 s and a big win's guard 0.5
    // s. A win below 8 bets stands not at all: the round goes straight on to its pause.
    const Case cases[] = {{"boots-under-eight-bets", 1, 0.5, 0.5 + 0.6},
                          {"boots-small-win", 2, 0.5 + 0.25, 0.5 + 0.25 + 0.6},
                          {"boots-two-level-3", 3, 0.5 + 0.5, 0.5 + 0.5 + 0.6}};
    tabby_ranger::TabbyRanger_QvGM& slot = Slot();
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        Deal(c.scenario);
        Stake();
        WaitUntil("the settlement", [&] { return settlement.ActiveSelf(); }, kGameTimeout);
        ASSERT_EQ(std::clamp(GetAwardShowType(GetWinCredit_OnlySlot()), 1, 3), c.kind) << "the scenario's spin game";
        WaitUntil("its end", [&] { return !settlement.ActiveSelf(); }, kGameTimeout);
        const double gone = Time::Now();
        if (c.kind >= 3) {
            WaitUntil("the celebration", [&] { return slot.mBigWinArtController->IsOpen; }, 0.1);
        }
        const int paid = Game().PaidRounds();
        for (double tap = gone; Game().PaidRounds() == paid && Time::Now() - gone < 5; Wait(0.02)) {
            if (Time::Now() >= tap) {
                TryTap("SpinButton");
                tap += 0.25;
            }
        }
        ASSERT_GT(Game().PaidRounds(), paid);
        EXPECT_GE(Time::Now() - gone, c.earliest);
        EXPECT_LE(Time::Now() - gone, c.latest) << "where it waited for the game to come back, 2.5 s on";
        EXPECT_FALSE(slot.mBigWinArtController->IsOpen);
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        EXPECT_EQ(Game().PaidRounds(), paid + 1);
        ExpectCreditSettled();
    }
}

// Under auto play the round's pause after a spin game is 2 s on the state's clock (1 s of real time) where the spin
// game's last round caught or raised a boots, else 1 s: the boots of the spin that opened it count no more. Before it
// the win stands 0.5 s from 8 bets, and a big win its celebration's time.
TEST_F(TabbyRangerRound, UnderAutoPlayTheSpinGamesLastRoundSetsThePauseAfterIt) {
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    std::set<bool> seen;
    for (const std::string scenario : {"boots-small-win", "boots-no-level-3"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the settlement", [&] { return settlement.ActiveSelf(); }, kGameTimeout);
        const int kind = GetAwardShowType(GetWinCredit_OnlySlot());
        ASSERT_GE(kind, 2);
        const std::vector<int>& levels = Round().LeftWild_X;
        bool moved = false;
        for (int cell = 0; cell < tabby_ranger::kCells; ++cell) {
            const int before = levels.at((tabby_ranger::kSpinRounds - 2) * tabby_ranger::kCells + cell);
            const int after = levels.at((tabby_ranger::kSpinRounds - 1) * tabby_ranger::kCells + cell);
            moved = moved || (tabby_ranger::IsBoots(after) && after != before);
        }
        SCOPED_TRACE(moved ? "the last round caught or raised a boots" : "the last round left the boots as they were");
        seen.insert(moved);
        UserInterfaceInfo().Auto = true;
        UserInterfaceInfo().AutoTime = 10;
        WaitUntil("its end", [&] { return !settlement.ActiveSelf(); }, kGameTimeout);
        const double gone = Time::Now();
        const int paid = Game().PaidRounds();
        WaitUntil("the next auto spin", [&] { return Game().PaidRounds() > paid; }, 40);
        const double stands = kind >= 3 ? GetAwardShowTime(kind) : 0.5;
        EXPECT_NEAR(Time::Now() - gone, stands + (moved ? 1 : 0.5), 0.1);
        UserInterfaceInfo().AutoReset();
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        ExpectCreditSettled();
    }
    EXPECT_EQ(seen.size(), 2u) << "both kinds of last round were dealt";
}

// The way back from a base spin game runs beside what the player begins meanwhile, and leaves it be: a purchase armed
// under the settlement keeps the exit locked, one armed in the next idle keeps its spin button dead for its 1.1 s, and
// a free game that the same spin won keeps the spin button dead through its title.
TEST_F(TabbyRangerRound, TheWayBackFromASpinGameLeavesWhatTheNextRoundHasTaken) {
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    const auto settlementGone = [&](const std::string& scenario) {
        Deal(scenario);
        Stake();
        WaitUntil("the settlement", [&] { return settlement.ActiveSelf(); }, kGameTimeout);
        WaitUntil("its end", [&] { return !settlement.ActiveSelf(); }, kGameTimeout);
        return Time::Now();
    };
    {
        SCOPED_TRACE("bought under the settlement");
        Deal("boots-small-win");
        Stake();
        WaitUntil("the settlement", [&] { return settlement.ActiveSelf(); }, kGameTimeout);
        Wait(0.5);
        Buy();
        ASSERT_TRUE(Bought());
        WaitUntil("its end", [&] { return !settlement.ActiveSelf(); }, kGameTimeout);
        const double gone = Time::Now();
        WaitUntil("the idle", [&] { return Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; }, 2);
        Wait(std::max(0.0, 2.6 - (Time::Now() - gone)));
        EXPECT_TRUE(ExitIsLocked()) << "the purchase holds it";
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        ExpectCreditSettled();
    }
    {
        SCOPED_TRACE("bought in the next idle");
        const double gone = settlementGone("boots-small-win");
        WaitUntil("the idle", [&] { return Slot()._S->Is<Slot_State_Reset>() && Flags().準備完成; }, 2);
        Wait(std::max(0.0, 2.5 - 0.5 - (Time::Now() - gone)));
        Buy();
        ASSERT_TRUE(Bought());
        const double armed = Time::Now();
        WaitUntil("the way back's end", [&] { return Time::Now() - gone > 2.6; }, 2);
        EXPECT_FALSE(Flags().準備完成) << "within the purchase's 1.1 s";
        WaitUntil("the spin button", [] { return Flags().準備完成; }, 2);
        EXPECT_NEAR(Time::Now() - armed, 1.1, 0.05);
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        ExpectCreditSettled();
    }
    {
        SCOPED_TRACE("a free game won with the spin game");
        const double gone = settlementGone("boots-with-scatters");
        WaitUntil("the free game's title", [] { return Scenes::Find<Banner>()->IsOpen(); }, 5);
        WaitUntil("the way back's end", [&] { return Time::Now() - gone > 2.6; }, 3);
        ASSERT_TRUE(Scenes::Find<Banner>()->IsOpen()) << "the title stands";
        EXPECT_FALSE(Flags().準備完成);
        PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        ExpectCreditSettled();
    }
}

// Inside a free game a spin game is over as its settlement goes, as in the base game: on the last free spin the free
// game's settlement takes its place at once, 1.2 + 6 + 2 s after it came up, and the free game's panel fades in under
// it and its song comes again a second later, where the free game's settlement used to wait 2.5 s more for them.
TEST_F(TabbyRangerRound, AFreeGamesSpinGameIsOverAsItsSettlementGoes) {
    using tabby_ranger::TabbyRanger_Song;
    tabby_ranger::TabbyRanger_QvGM& slot = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const Node& settlement = *Scenes::FindNode("Settlement", true);
    const Text& title = settlement.Child("SettlementTitle").Get<Text>();
    Deal("free-games-boots-on-last-spin");
    Stake();
    PlayUntil(
        "the last free spin's spin game settlement",
        [&] { return settlement.ActiveSelf() && Round().FreeGameRound == Round().FreeGameRoundTotal; }, kGameTimeout);
    const double opened = Time::Now();
    const std::string spinTitle = title.GetText();
    SoundPlays plays;
    WaitUntil(
        "the free game's settlement", [&] { return settlement.ActiveSelf() && title.GetText() != spinTitle; }, 20);
    EXPECT_NEAR(Time::Now() - opened, 1.2 + 6 + 2, 0.05);
    EXPECT_EQ(plays.Of(TabbyRanger_Song::TRA_FreeGame_BGM), 0);
    Wait(1.1);
    EXPECT_TRUE(settlement.ActiveSelf()) << "the free game's settlement stands";
    EXPECT_EQ(plays.Of(TabbyRanger_Song::TRA_FreeGame_BGM), 1) << "a second after the spin game's settlement went";
    EXPECT_TRUE(slot.freeGamePanel->GetNode().ActiveSelf()) << "the panel fades in again";
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// A confirm that the credit no longer covers does nothing: the dialog stays up and nothing is bought.
TEST_F(TabbyRangerRound, AConfirmTheCreditNoLongerCoversLeavesTheDialogUp) {
    const double credit = MainUser().CurCredit();
    Tap("BuyButton");
    MainUser().SetCurCredit(Price() - 0.01);
    Tap("BuyConfirm");
    EXPECT_NE(Sight::Find("BuyConfirm"), nullptr);
    EXPECT_EQ(Round().IndepGameMode, 0);
    EXPECT_FALSE(ExitIsLocked());
    MainUser().SetCurCredit(credit);
    Tap("BuyConfirm");
    EXPECT_EQ(Sight::Find("BuyConfirm"), nullptr);
    EXPECT_TRUE(Bought());
}

// Once a base spin's reels are down the buy button wakes, through the win show, and a purchase confirmed there goes out
// with the next spin.
TEST_F(TabbyRangerRound, TheBuyButtonWakesAsTheReelsStop) {
    const tabby_ranger::TabbyRanger_QvGM& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    Deal("win");
    Stake();
    WaitUntil("the spin", [&] { return !game.reels->AtRest(); }, kGameTimeout);
    EXPECT_FALSE(button.interactable) << "while the reels turn";
    WaitUntil(
        "the win show", [&] { return game._S && game._S->Is<Slot_State_ScoreAnimation>() && game.reels->AtRest(); },
        kGameTimeout);
    Wait(0.1);
    EXPECT_TRUE(button.interactable);
    const int paid = Game().PaidRounds();
    Tap("BuyButton");
    Tap("BuyConfirm");
    PlayUntil("the purchase", [] { return Round().FreeGameAction; }, kGameTimeout);
    EXPECT_EQ(Game().PaidRounds(), paid + 1);
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Once the buy button wakes after the stop it stays awake, through the round's end, until the game is at rest: it is
// never covered for a frame as the show gives way to the next round, won or lost.
TEST_F(TabbyRangerRound, TheBuyButtonStaysAwakeFromTheStopToTheRest) {
    const tabby_ranger::TabbyRanger_QvGM& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const Button& button = Scenes::FindNode("BuyButton", true)->Get<Button>();
    for (const char* scenario : {"lose", "win"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        WaitUntil("the spin", [&] { return !game.reels->AtRest(); }, kGameTimeout);
        WaitUntil("the button", [&] { return button.interactable; }, kGameTimeout);
        int coveredFrames = 0;
        WaitUntil(
            "the rest",
            [&] {
                coveredFrames += button.interactable ? 0 : 1;
                return game.IsAtRest();
            },
            kGameTimeout);
        EXPECT_EQ(coveredFrames, 0);
        EXPECT_TRUE(button.interactable);
    }
}

// A buy button that can be pressed as a big win's celebration opens stands clear of its shade from its first frame.
TEST_F(TabbyRangerRound, TheBuyButtonStandsClearOfTheCelebrationFromItsFirstFrame) {
    const tabby_ranger::TabbyRanger_QvGM& game = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    ExpectClearOfTheCelebration(*this, game, "big-win", *Scenes::Find<BuyPanel>());
    ExpectCreditSettled();
}

// The spin game's score board leaves as its settlement comes, and the board of cells stays behind the settlement.
TEST_F(TabbyRangerRound, TheScoreBoardLeavesAsTheSpinGamesSettlementComes) {
    Deal("boots-no-level-3");
    Stake();
    PlayUntil("the score board", [] { return Scenes::FindNode("SpinScoreBoard", true)->ActiveSelf(); }, kGameTimeout);
    EXPECT_GT(Scenes::FindNode("SpinScoreBoard", true)->WorldRect().Centre().x,
              Scenes::FindNode("BuyButton", true)->WorldRect().Centre().x)
        << "in the right column";
    PlayUntil("the settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); }, kGameTimeout);
    EXPECT_FALSE(Scenes::FindNode("SpinScoreBoard", true)->ActiveInHierarchy());
    EXPECT_TRUE(Scenes::FindNode("BootsBoard", true)->ActiveInHierarchy());
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Inside a free game its box stays in sight through the spin game, the score board standing clear of it and of the buy
// button, and through its settlement; it goes as the settlement goes. The panel fades in 1 s later, and the box with
// the spins and the win comes back only as the next free spin starts.
TEST_F(TabbyRangerRound, TheFreeGamesBoxComesBackAfterTheSpinGamesSettlement) {
    tabby_ranger::TabbyRanger_QvGM& slot = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const auto box = [&slot] { return slot.freeGamePanel->GetNode().ActiveSelf(); };
    const auto settlement = [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); };
    Deal("free-games-with-boots");
    Stake();
    PlayUntil(
        "the score board in the free game",
        [&] { return Scenes::FindNode("SpinScoreBoard", true)->ActiveSelf() && slot.freeGame.bonusTime; },
        kGameTimeout);
    EXPECT_TRUE(box());
    const Rect scoreBoard = Scenes::FindNode("SpinScoreBoard", true)->WorldRect();
    EXPECT_FALSE(scoreBoard.Overlaps(slot.freeGamePanel->GetNode().Child("FreeGameBox").WorldRect()));
    EXPECT_FALSE(scoreBoard.Overlaps(Scenes::FindNode("BuyButton", true)->WorldRect()));
    PlayUntil(
        "a spin game's settlement in the free game", [&] { return settlement() && slot.freeGame.bonusTime; },
        kGameTimeout);
    EXPECT_TRUE(box()) << "through the settlement";
    PlayUntil("the settlement gone", [&] { return !settlement(); }, kGameTimeout);
    EXPECT_FALSE(box());
    const int dealt = RoundsDealt();
    const auto spins = [&slot] { return slot.freeGamePanel->GetNode().Child("FreeGameBox").ActiveSelf(); };
    PlayUntil("the panel", box, kGameTimeout);
    EXPECT_LT(slot.freeGamePanel->GetNode().alpha, 1) << "it fades in";
    EXPECT_FALSE(spins()) << "without the spins and the win";
    PlayUntil("the box", spins, kGameTimeout);
    EXPECT_GT(RoundsDealt(), dealt) << "the box waits for the next free spin";
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Inside a free game a spin game before the last free spin ends its round as its settlement goes: the round's pause
// of a second on the state's clock follows at once, and the next free spin does not wait the 2.5 s the game takes to
// come back.
TEST_F(TabbyRangerRound, AFreeSpinsSpinGameEndsItsRoundAsItsSettlementGoes) {
    tabby_ranger::TabbyRanger_QvGM& slot = Slot();
    const auto settlement = [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); };
    Deal("free-games-with-boots");
    Stake();
    PlayUntil(
        "a spin game's settlement before the last free spin",
        [&] { return settlement() && slot.freeGame.bonusTime && !IsLastFreeSpin(); }, kGameTimeout);
    WaitUntil("the settlement gone", [&] { return !settlement(); }, 20);
    const double gone = Time::Now();
    WaitUntil("the next round", [&] { return slot._S->Is<Slot_State_Reset>(); }, 10);
    EXPECT_LT(Time::Now() - gone, 1) << "the round's pause alone";
    WaitUntil("the next free spin", [&] { return slot._S->Is<Slot_State_RollRun>(); }, 10);
    EXPECT_LT(Time::Now() - gone, 2.5) << "before the game has come back from the spin game";
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// Five cats bring the kitty out, and it stays through the rest of the round until the next spin clears the win show.
TEST_F(TabbyRangerRound, TheKittyOfFiveCatsStaysUntilTheNextSpin) {
    const auto kitty = [] { return Scenes::FindNode("KittyBigWin", true)->ActiveSelf(); };
    Deal("five-cats");
    Stake();
    PlayUntil("the kitty", kitty);
    PlayOut();
    Wait(3);
    EXPECT_TRUE(kitty()) << "after the round, with nothing else shown";
    const ReelSet& reels = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>()->reels;
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    EXPECT_FALSE(kitty());
    PlayOut();
}

// Back in the base game after a spin game its song gives way to the base game's as the settlement starts to close, 6 s
// after its count has stood (7.2 s after it came up); back in a free game the free game's song comes again. Each song
// stops the one before at once.
TEST_F(TabbyRangerRound, TheBaseGamesSongComesBackAsASpinGamesSettlementCloses) {
    using tabby_ranger::TabbyRanger_Song;
    Deal("boots-no-level-3");
    Stake();
    PlayUntil(
        "the spin game's song", [] { return GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_SpinGame_BGM); },
        kGameTimeout);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_NormalGame_BGM)) << "not faded out";
    PlayUntil(
        "the spin game's settlement", [] { return Scenes::FindNode("Settlement", true)->ActiveSelf(); }, kGameTimeout);
    SoundPlays plays;
    Wait(7);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_SpinGame_BGM)) << "through the settlement";
    EXPECT_EQ(plays.Of(TabbyRanger_Song::TRA_NormalGame_BGM), 0);
    Wait(0.4);
    EXPECT_EQ(plays.Of(TabbyRanger_Song::TRA_NormalGame_BGM), 1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_NormalGame_BGM));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_SpinGame_BGM));
    PlayOut();
    Wait(3);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_NormalGame_BGM)) << "into the base game";
    ExpectCreditSettled();

    Deal("free-games-with-boots");
    Stake();
    tabby_ranger::TabbyRanger_QvGM& slot = *Scenes::Find<tabby_ranger::TabbyRanger_QvGM>();
    const auto spinGame = [] {
        return Scenes::FindNode("BootsBoard", true)->ActiveInHierarchy() ||
               Scenes::FindNode("Settlement", true)->ActiveSelf();
    };
    PlayUntil("a spin game in the free game", [&] { return spinGame() && slot.freeGame.bonusTime; }, kGameTimeout);
    PlayUntil("its close", [&] { return !spinGame(); }, kGameTimeout);
    Wait(1.5);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_FreeGame_BGM));
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    Wait(1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(TabbyRanger_Song::TRA_NormalGame_BGM)) << "as the free game ends";
}

// The round of a purchase takes a hundred total bets off the shown credit, whatever the room prices the button at,
// and counts no round of auto play.
TEST_F(TabbyRangerRound, APurchasesRoundTakesAHundredTotalBetsOffTheShownCredit) {
    Room().IndepGameBetMulti = 60;
    ASSERT_NE(Price(), 100 * MainUser().TotalBet) << "the room's price differs";
    const double before = MainUser().ArtCredit();
    const int paid = Game().PaidRounds();
    Buy();
    PlayUntil(
        "the purchase's spin", [&] { return Game().PaidRounds() > paid && UserInterfaceInfo().IsPlaying; },
        kGameTimeout);
    EXPECT_NEAR(MainUser().ArtCredit(), before - 100 * MainUser().TotalBet, 0.005);
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// The buy button asks that its price lie within the room's limits for buying, each taken the room's multiple, and not
// the total bet within the limits themselves.
TEST_F(TabbyRangerRound, TheBuyPriceMustLieWithinTheRoomsLimitsTimesItsMultiple) {
    const BuyPanel& panel = *Scenes::Find<BuyPanel>();
    Room().LineMaxLimit = std::ssize(tabby_ranger::kLines) * 2;  // a price of two hundred total bets
    Room().IndepMinRateLimit = 0;
    Room().IndepMaxRateLimit = MainUser().TotalBet * 1.6;
    ASSERT_GT(Price(), Room().IndepMaxRateLimit * Room().IndepGameBetMulti);
    Tap("BuyButton");
    EXPECT_FALSE(panel.IsOpen()) << "the total bet lies within the limits, the price beyond them";
    Room().IndepMaxRateLimit = MainUser().TotalBet * 2;
    Tap("BuyButton");
    EXPECT_TRUE(panel.IsOpen()) << "the price at the upper limit";
    Tap("BuyCancel");
    Room().IndepMinRateLimit = MainUser().TotalBet * 2.01;
    Room().IndepMaxRateLimit = MainUser().TotalBet * 3;
    Tap("BuyButton");
    EXPECT_FALSE(panel.IsOpen()) << "below the lower limit";
}

// A bought free game that goes back to the base game under a spin game opened by its last spin takes the base game's
// backdrop at once, over the spin game's sky too, and keeps it as the spin game closes.
TEST_F(TabbyRangerRound, ABoughtGamesEndBringsTheBaseBackdropUnderTheSpinGame) {
    const auto shown = [](std::string_view name) { return Scenes::FindNode(name, true)->ActiveInHierarchy(); };
    Deal("buy-boots-on-last-spin");
    Buy();
    PlayUntil(
        "the spin game of the last free spin",
        [&] { return shown("BootsBoard") && Round().FreeGameRound == Round().FreeGameRoundTotal; }, kGameTimeout);
    EXPECT_TRUE(shown("SpinBackdrop"));
    WaitUntil("the bought game's end", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
    EXPECT_FALSE(shown("SpinBackdrop"));
    EXPECT_FALSE(shown("FreeBackdrop"));
    EXPECT_TRUE(shown("BootsBoard")) << "the spin game goes on";
    PlayUntil("the spin game's close", [&] { return !shown("BootsBoard") && !shown("Settlement"); }, kGameTimeout);
    EXPECT_FALSE(shown("FreeBackdrop"));
    PlayUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_FALSE(shown("FreeBackdrop"));
    ExpectCreditSettled();
}

// The pause before the next round is looked at on every tick. Under auto play two scatters make it 1.5 s on the
// state's clock (0.75 s of real time) and the next spin follows; auto play stopped during it leaves only the 1 s
// without auto play, and no spin follows.
TEST_F(TabbyRangerRound, AutoPlayStoppedDuringThePauseShortensIt) {
    struct Case {
        const char* name;
        bool stopped;
        double pause;  // real seconds from the score's start, which a round that wins nothing goes straight to
    };
    const Case cases[] = {{"auto play goes on", false, 0.75}, {"auto play stopped in the pause", true, 0.5}};
    tabby_ranger::TabbyRanger_QvGM& slot = Slot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal("anticipation");
        Stake();
        WaitUntil("the score", [&] { return slot._S->Is<Slot_State_ScoreAnimation>(); });
        ASSERT_EQ(slot.outcome.Total(), 0) << "the scenario's spin wins nothing";
        ASSERT_EQ(slot.outcome.scatters.Count(), 2);
        const double start = Time::Now();
        UserInterfaceInfo().Auto = true;
        UserInterfaceInfo().AutoTime = 10;
        const int paid = Game().PaidRounds();
        if (c.stopped) {
            Wait(0.3);
            ASSERT_TRUE(slot._S->Is<Slot_State_ScoreAnimation>());
            UserInterfaceInfo().AutoReset();
        }
        WaitUntil("the next idle", [&] { return slot._S->Is<Slot_State_Reset>(); }, 3);
        EXPECT_NEAR(Time::Now() - start, c.pause, 0.08);
        Wait(0.5);
        EXPECT_EQ(Game().PaidRounds(), paid + (c.stopped ? 0 : 1));
        UserInterfaceInfo().AutoReset();
        PlayUntil("the rest", [this] { return Game().IsAtRest(); }, kGameTimeout);
        ExpectCreditSettled();
    }
}

}  // namespace
}  // namespace gh
