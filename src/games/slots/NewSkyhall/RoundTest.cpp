// The bought game as the player meets it: its price on the button, its counter from the confirmation on; it goes out
// by itself, plays its eight rounds, can be bought again by itself,
// and is taken up again after the client was lost.
#include <set>

#include "core/audio/SysAudio.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/NewSkyhall/Rules.h"
#include "games/slots/corsair_line/IndepLineGame.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/BuyPanel.h"
#include "tests/support/BuyButtonChecks.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 120;

class NewSkyhallRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("NewSkyhall");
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
    static bool AtRound(int round) { return Round().IndepGameMode == 1 && Round().IndepGameThisRound == round; }
    std::size_t BetsSent() {
        return std::ranges::count_if(Server().requests(), [](const AnyMessage& message) {
            const GameData* request = std::get_if<GameData>(&message);
            return request && request->betInfo;
        });
    }
};

// Reels that stop on a win flash red around them for a moment; a losing stop leaves them dark.
TEST_F(NewSkyhallRound, ReelsThatStopOnAWinFlashRed) {
    for (const auto& [scenario, flashes] : {std::pair{"win", true}, std::pair{"lose", false}}) {
        Deal(scenario);
        Stake();
        const auto lit = [] { return Scenes::FindNode("RedLight", true)->ActiveSelf(); };
        bool flashed = false;
        const double until = Time::Now() + 3;
        WaitUntil("the stop", [&] {
            flashed = flashed || lit();
            return Time::Now() >= until;
        });
        EXPECT_EQ(flashed, flashes) << scenario;
        PlayOut();
        EXPECT_FALSE(lit()) << scenario;
    }
}

// The flash comes with the order that stops the last reel, before that reel has landed.
TEST_F(NewSkyhallRound, TheRedFlashComesAsTheLastReelIsToldToStop) {
    const IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    Deal("win");
    Stake();
    WaitUntil("the flash", [] { return Scenes::FindNode("RedLight", true)->ActiveSelf(); });
    EXPECT_TRUE(game.reels->getResult);
    EXPECT_LT(game.reels->rollEnd, new_skyhall::kGrid.Reels()) << "the last reel is still on its way";
    PlayOut();
}

// Ten seconds after a round the idle song comes back; a spin while the night song is still fading out for it brings
// the night song back, and the idle song is not heard, as with a spin later on.
TEST_F(NewSkyhallRound, ASpinBringsTheNightSongBackEvenAsTheIdleSongTakesOver) {
    const AudioTag night("NSE_NightGameBGM"), idle("NSE_IdleBGM");
    for (const double idleFor : {10.1, 15.0}) {
        Deal("lose");
        Stake();
        PlayOut();
        ASSERT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(night));
        const double rested = Time::Now();
        WaitUntil("the idle song", [&] { return !GameAudio().IsSongPlayingOnOrWaiting(night); }, 12);
        EXPECT_NEAR(Time::Now() - rested, 10, 0.1);
        Wait(rested + idleFor - Time::Now());
        const bool late = GameAudio().IsSpecialSongPlaying(idle);
        Deal("lose");
        Stake();
        bool idleHeard = false;
        const double until = Time::Now() + 3;
        WaitUntil("the night song", [&] {
            idleHeard = idleHeard || GameAudio().IsSpecialSongPlaying(idle);
            return Time::Now() >= until;
        });
        EXPECT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(night)) << idleFor;
        EXPECT_EQ(idleHeard, late) << idleFor;
        PlayOut();
    }
}

// The buy dialog open after a round doesn't hold the idle song back: it comes ten seconds after the round all the same.
TEST_F(NewSkyhallRound, TheIdleSongComesTenSecondsAfterTheRoundWithTheBuyDialogOpen) {
    const AudioTag night("NSE_NightGameBGM");
    Deal("lose");
    Stake();
    PlayOut();
    ASSERT_TRUE(GameAudio().IsSongPlayingOnOrWaiting(night));
    const double rested = Time::Now();
    Wait(3);
    Tap("BuyButton");
    ASSERT_TRUE(Scenes::Find<IndepLineGame>()->buyFreeSpin->IsOpen());
    WaitUntil("the idle song", [&] { return !GameAudio().IsSongPlayingOnOrWaiting(night); }, 12);
    EXPECT_NEAR(Time::Now() - rested, 10, 0.1);
    Tap("BuyCancel");
}

// A round's wins come up a quarter of a second into its score, an eighth with turbo.
TEST_F(NewSkyhallRound, TheWinsComeUpAMomentIntoTheScore) {
    const IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    for (const auto& [turbo, after] : {std::pair{false, 0.25}, std::pair{true, 0.12}}) {
        UserInterfaceInfo().IsQuick = turbo;
        Deal("win");
        Stake();
        WaitUntil("the score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
        const double start = Time::Now();
        WaitUntil("the wins", [&] { return !game.winShow->Lit().empty(); });
        EXPECT_NEAR(Time::Now() - start, after, 0.05) << turbo;
        PlayOut();
    }
    UserInterfaceInfo().IsQuick = false;
}

// While they spin, the second and fourth reels blur any of the symbols 1 to 12, the others any of them but the scatter;
// none blurs a multiplying wild.
TEST_F(NewSkyhallRound, OnlyTheSecondAndFourthReelsBlurTheScatter) {
    const IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    for (int reel = 0; reel < new_skyhall::kGrid.Reels(); ++reel) {
        std::set<int> seen;
        for (int draw = 0; draw < 2000; ++draw) {
            seen.insert(game.reels->spinSymbol(reel));
        }
        std::set<int> blurred{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, new_skyhall::Wildx1};
        if (reel == 1 || reel == 3) {
            blurred.insert(new_skyhall::Scatter);
        }
        EXPECT_EQ(seen, blurred) << "reel " << reel;
    }
}

// While the rounds are dealt here, the purchase still goes to the server, which charges it.
TEST_F(NewSkyhallRound, APurchaseGoesToTheServerWhileRoundsAreDealtHere) {
    const double balance = Server().account().balance;
    Sys().IsRealResult = false;
    Buy();
    WaitUntil("the bought round", [] { return AtRound(1); });
    Sys().IsRealResult = true;
    EXPECT_LT(Server().account().balance, balance);
    PlayOut();
}

// The button and the dialog show the total bet as many times over as the purchase buys, though the room has more
// lines than the game plays; the buying request carries the bet unit on every line the room has.
TEST_F(NewSkyhallRound, APurchaseShowsTheTotalBetsPriceAndSendsTheRoomsLines) {
    constexpr int kRoomLines = 20;
    Room().LineMaxLimit = kRoomLines;
    const double price = Room().GetBetUnitValue() * (kRoomLines * Room().IndepGameBetMulti);
    const double shown = MainUser().TotalBet * Room().IndepGameBetMulti;
    ASSERT_NE(price, shown);
    Tap("BuyButton");
    const std::string written = UserInterfaceInfo().CreditConvertRatioForText_Symbol(shown, false, true, 100'000);
    EXPECT_EQ(TextOf("BuyPrice"), written);
    EXPECT_EQ(TextOf("BuyDialogPrice"), written);
    const std::size_t before = Server().requests().size();
    Tap("BuyConfirm");
    WaitUntil("the bought round", [] { return AtRound(1); });
    std::vector<double> bought;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo && request->betInfo->GameMode == 1) {
            bought.push_back(request->betInfo->IndepPlayInfo);
        }
    }
    Room().LineMaxLimit = static_cast<int>(std::ssize(new_skyhall::kLines));
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_DOUBLE_EQ(bought[0], price);
    PlayOut();
}

// The price is written smaller as it grows: at the full size below 1000, smaller up to 10000, smaller still from there.
TEST_F(NewSkyhallRound, TheButtonsPriceShrinksAsItGrows) {
    BuyPanel& panel = *Scenes::Find<IndepLineGame>()->buyFreeSpin;
    const Node& price = *Scenes::FindNode("BuyPrice");
    const float full = price.scale.x;
    for (const auto& [amount, size] :
         {std::pair{999.99, 42.f}, std::pair{1000., 36.f}, std::pair{9999.99, 36.f}, std::pair{10000., 33.f}}) {
        panel.price = [amount] { return amount; };
        Wait(0.05);
        EXPECT_FLOAT_EQ(price.scale.x, full * size / 42) << amount;
        EXPECT_FLOAT_EQ(price.scale.y, full * size / 42) << amount;
    }
}

// The price reads as a plain amount. From the confirmation on, before the server has answered, the button wears its
// bought face and counts the rounds from 0 of 8, and the credit box gives way to the game's win, a plain 0 until the
// first round, whatever the game before left; both come back when the game is over.
TEST_F(NewSkyhallRound, TheBoughtGameCountsOnTheButtonAndShowsItsWinInPlaceOfTheCredit) {
    const auto face = [] { return Scenes::FindNode("BuyButton")->Get<Image>().sprite; };
    const auto creditShown = [] { return Scenes::FindNode("CreditText") != nullptr; };
    const Sprite normal = face();
    const double price = Scenes::Find<IndepLineGame>()->buyFreeSpin->Price();
    EXPECT_EQ(TextOf("BuyPrice"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(price, false, true, 100'000));
    EXPECT_TRUE(creditShown());
    EXPECT_EQ(Scenes::FindNode("FreeGameWin"), nullptr);

    Buy();
    Wait(0.05);
    EXPECT_EQ(Round().IndepGameThisRound, 0);
    EXPECT_EQ(TextOf("BuyPrice"), "0/8");
    EXPECT_EQ(face(), FindSprite("BuyButtonBought"));
    EXPECT_FALSE(creditShown());
    EXPECT_EQ(TextOf("FreeGameWin"), "0");
    WaitUntil("the first round", [] { return AtRound(1); });
    Wait(0.5);
    EXPECT_EQ(TextOf("BuyPrice"), "1/8");
    const FreeGameTracker& game = Scenes::Find<IndepLineGame>()->freeGame;
    WaitUntil("a round's win", [&] { return game.bonusWin > 0 || AtRound(8); }, kGameTimeout);
    Wait(0.1);
    EXPECT_EQ(TextOf("FreeGameWin"), ScoreText(game.bonusWin));
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0; }, kGameTimeout);
    Wait(0.05);
    EXPECT_TRUE(creditShown());
    EXPECT_EQ(Scenes::FindNode("FreeGameWin"), nullptr);
    // The button keeps its bought face and its last count until it takes taps again, a second later.
    EXPECT_EQ(face(), FindSprite("BuyButtonBought"));
    EXPECT_EQ(TextOf("BuyPrice"), "8/8");
    Wait(1);
    EXPECT_EQ(face(), normal);
    EXPECT_EQ(TextOf("BuyPrice"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(price, false, true, 100'000));
    PlayOut();
}

// The last round's reels are told to stop; 2.6 s later the end panel comes up with the game's win, at 3.6 s the round's
// win goes, at 6.6 s the panel closes and the credit comes back, at 7.6 s the buy button takes taps and shows its price
// on its own face again and the exit is free, and the total is celebrated 8 s into the score.
TEST_F(NewSkyhallRound, TheBoughtGamesEndPanelStandsAndGoesBeforeItsTotalIsCelebrated) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    Buy();
    WaitUntil("the last round", [] { return AtRound(8); }, kGameTimeout);
    WaitUntil("its roll", [&] { return game._S->Is<Slot_State_RollRun>() && !game.reels->getResult; });
    WaitUntil("its reels told to stop", [&] { return game.reels->getResult; });
    const double stopped = Time::Now();
    const auto amountShown = [] { return Scenes::FindNode("RoundWinText", true)->ActiveSelf(); };
    const auto creditShown = [] { return Scenes::FindNode("CreditText") != nullptr; };
    std::optional<double> scored, panelUp, panelDown, creditBack, buyBack, priceBack, exitFree, celebrated, amountGone;
    bool amountUp = false;
    WaitUntil(
        "the celebration",
        [&] {
            const double at = Time::Now() - stopped;
            if (!scored && game._S->Is<Slot_State_ScoreAnimation>()) scored = at;
            if (!panelUp && game.banner->IsOpen()) panelUp = at;
            if (panelUp && !panelDown && !game.banner->IsOpen()) panelDown = at;
            amountUp = amountUp || amountShown();
            if (amountUp && !amountGone && !amountShown()) amountGone = at;
            if (!creditBack && creditShown()) creditBack = at;
            if (!buyBack && game.buyFreeSpin->button->interactable) buyBack = at;
            if (!priceBack && TextOf("BuyPrice") != "8/8") priceBack = at;
            if (!exitFree && !ExitIsLocked()) exitFree = at;
            if (!celebrated && game.winShow->AwardEnd) celebrated = at;
            return celebrated && buyBack && exitFree;
        },
        20);
    ASSERT_TRUE(scored && panelUp && panelDown && creditBack && priceBack && exitFree);
    EXPECT_NEAR(*buyBack, 7.6, 0.05);
    EXPECT_NEAR(*priceBack, 7.6, 0.05);
    EXPECT_NEAR(*exitFree, 7.6, 0.05);
    EXPECT_NEAR(*panelUp, 2.6, 0.05);
    EXPECT_NEAR(*panelDown, 6.6, 0.05);
    EXPECT_NEAR(*creditBack, 6.6, 0.05);
    if (amountUp) {
        EXPECT_NEAR(amountGone.value_or(0), 3.6, 0.05);
    }
    EXPECT_NEAR(*celebrated - *scored, 8, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The last bought round's win goes into the win box and the credit only as the game's total is celebrated, 8 s into
// its score; the rounds before write theirs as they score.
TEST_F(NewSkyhallRound, TheLastBoughtRoundWritesItsWinAsTheTotalIsCelebrated) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    Buy();
    WaitUntil("the last round", [] { return AtRound(8); }, kGameTimeout);
    WaitUntil("its score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    const double scored = Time::Now();
    const double credit = MainUser().ArtCredit();
    std::optional<double> written;
    WaitUntil(
        "the celebration",
        [&] {
            if (!written && (MainUser().ArtWinCredit() > 0 || MainUser().ArtCredit() != credit)) {
                written = Time::Now() - scored;
            }
            return game.winShow->AwardEnd;
        },
        20);
    if (MainUser().GameWinCredit() <= 0) {
        GTEST_SKIP() << "the last round won nothing";
    }
    ASSERT_TRUE(written);
    EXPECT_NEAR(*written, 8, 0.05);
    EXPECT_NEAR(MainUser().ArtWinCredit(), MainUser().GameWinCredit(), 0.005);
    PlayOut();
    ExpectCreditSettled();
}

// Outside a bought game the buy button is covered only while the reels turn: 0.3 s after they are told to stop it takes
// taps, through the round's show. Its dialog leaves the round's wins lit, and confirming takes the round's win away.
TEST_F(NewSkyhallRound, TheBuyButtonTakesTapsFromJustAfterTheStopAndItsDialogLeavesTheWinsLit) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    const auto buyable = [&] { return game.buyFreeSpin->button->interactable; };
    const auto amountShown = [] { return Scenes::FindNode("RoundWinText", true)->ActiveSelf(); };
    Deal("wild-x1");
    Stake();
    WaitUntil("the roll", [&] { return game._S->Is<Slot_State_RollRun>() && !game.reels->getResult; });
    EXPECT_FALSE(buyable());
    WaitUntil("the stop", [&] { return game.reels->getResult; });
    const double stopped = Time::Now();
    WaitUntil("the button", buyable);
    EXPECT_NEAR(Time::Now() - stopped, 0.3, 0.05);
    WaitUntil("the wins", [&] { return !game.winShow->Lit().empty(); });
    Tap("BuyButton");
    EXPECT_TRUE(game.buyFreeSpin->IsOpen());
    EXPECT_FALSE(game.winShow->Lit().empty());
    EXPECT_TRUE(amountShown());
    Tap("BuyConfirm");
    Wait(0.05);
    EXPECT_FALSE(amountShown());
    WaitUntil("the first round", [] { return AtRound(1); }, kGameTimeout);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
    ExpectCreditSettled();
}

// Once the buy button takes taps after the stop it goes on taking them, through the round's end, until the game is at
// rest: the button is never covered for a frame as the show gives way to the next round, won or lost.
TEST_F(NewSkyhallRound, TheBuyButtonStaysUncoveredFromTheStopToTheRest) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    ExpectUsableFromTheStopToTheRest(*this, game, {"lose", "wild-x1"},
                                     [&] { return game.buyFreeSpin->button->interactable; });
}

// A big win's celebration closes as the buy dialog opens over it, and the round ends a second into it.
TEST_F(NewSkyhallRound, TheBuyDialogEndsACelebration) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
    const double seconds = GetAwardShowTime(GetAwardShowType());
    ASSERT_GT(seconds, 2);
    const double start = Time::Now();
    Tap("BuyButton");
    EXPECT_FALSE(game.mBigWinArtController->IsOpen);
    WaitUntil("the round's end", [&] { return game._S->Is<Slot_State_Reset>(); });
    EXPECT_LT(Time::Now() - start, 1.5);
    Tap("BuyCancel");
    PlayOut();
    ExpectCreditSettled();
}

// In a bought round a cell that the server turned into a wild sounds its change as it lands, and shows the wild half a
// second later.
TEST_F(NewSkyhallRound, ACellTurnedIntoAWildSoundsAsItLandsAndShowsTheWildHalfASecondLater) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    std::vector<double> sounded;
    const Object listener;
    SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
        if (info.clip.name == "NSE_wildchange") sounded.push_back(Time::Now());
    });
    Buy();
    std::optional<int> changed;
    WaitUntil(
        "a round with a change",
        [&] {
            if (!game._S->Is<Slot_State_RollRun>() || Round().IndepGameMode != 1) return false;
            const std::vector<int>& before = Round().LeftWild_X;
            for (int cell = 0; cell < std::ssize(before) && cell < std::ssize(game.reels->mResult); ++cell) {
                if (before[cell] > 0 && before[cell] != game.reels->mResult[cell]) changed = cell;
            }
            return changed.has_value();
        },
        kGameTimeout);
    const int cell = *changed;
    const int wild = game.reels->mResult[cell];
    sounded.clear();
    WaitUntil("the change", [&] { return !sounded.empty(); });
    const double landed = sounded.front();
    EXPECT_NE(game.reels->Front(cell).Symbol(), wild) << "it lands as it was";
    WaitUntil("the wild", [&] { return game.reels->Front(cell).Symbol() == wild; });
    EXPECT_NEAR(Time::Now() - landed, 0.5, 0.1);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
}

// The score follows the last reel's landing as in any round: it doesn't wait for a cell of that reel to change.
TEST_F(NewSkyhallRound, TheScoreDoesNotWaitForACellToChangeIntoAWild) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    const auto changesOnTheLastReel = [&] {
        const std::vector<int>& before = Round().LeftWild_X;
        for (const int cell : game.reels->CellsOf(game.reels->ReelCount() - 1)) {
            if (cell < std::ssize(before) && before[cell] > 0 && before[cell] != game.reels->mResult.at(cell)) {
                return true;
            }
        }
        return false;
    };
    Buy();
    WaitUntil(
        "a round that changes a cell of the last reel",
        [&] {
            return (game._S->Is<Slot_State_RollRun>() && Round().IndepGameMode == 1 && changesOnTheLastReel()) ||
                   AtRound(8);
        },
        kGameTimeout);
    if (!changesOnTheLastReel()) {
        GTEST_SKIP() << "no bought round changed a cell of the last reel";
    }
    WaitUntil("the last landing", [&] { return game.reels->rollEnd == game.reels->ReelCount(); });
    const double landed = Time::Now();
    WaitUntil("the score", [&] { return game._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_LT(Time::Now() - landed, 0.2);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
}

TEST_F(NewSkyhallRound, AConfirmedPurchaseGoesOutByItselfAndAutoBuyBuysTheNextWhenItEnds) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    const double before = Server().account().balance;
    Buy();
    WaitUntil("the first round", [] { return AtRound(1); });
    EXPECT_TRUE(ExitIsLocked());
    WaitUntil("the last round", [] { return AtRound(8); }, kGameTimeout);
    const double afterOne = Server().account().balance;
    WaitUntil("the next game's first round", [] { return AtRound(1); }, kGameTimeout);
    EXPECT_LT(Server().account().balance, afterOne) << "bought again";

    UserInterfaceInfo().IsBuyIndepGame = false;
    WaitUntil("its last round", [] { return AtRound(8); }, kGameTimeout);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    EXPECT_NE(Server().account().balance, before);
    // The last round's win comes in with the celebration of the total, after the exit is free.
    PlayOut();
    ExpectCreditSettled();
}

// The first bought round takes 100 total bets off the shown credit, though the room's multiple makes another price;
// the later rounds take nothing.
TEST_F(NewSkyhallRound, TheFirstBoughtRoundShowsAHundredTotalBetsTakenOff) {
    const IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    Room().IndepGameBetMulti = 50;
    const double bet = MainUser().TotalBet;
    const double before = MainUser().ArtCredit();
    Buy();
    WaitUntil("the first round's roll", [&] { return AtRound(1) && game._S->Is<Slot_State_RollRun>(); });
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), before - 100 * bet);
    WaitUntil("the second round", [&] { return AtRound(2) && game._S->Is<Slot_State_ScoreAnimation>(); }, kGameTimeout);
    const double shown = MainUser().ArtCredit();
    WaitUntil("the third round's roll", [&] { return AtRound(3) && game._S->Is<Slot_State_RollRun>(); }, kGameTimeout);
    EXPECT_GE(MainUser().ArtCredit(), shown);
    Room().IndepGameBetMulti = 100;
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
}

// From the confirmation the spin button stays locked until the purchase goes out by itself, 2.4 s later.
TEST_F(NewSkyhallRound, TheSpinButtonStaysLockedUntilThePurchaseGoesOut) {
    const IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    const std::size_t before = BetsSent();
    Buy();
    const double confirmed = Time::Now();
    WaitUntil("the purchase", [&] {
        EXPECT_TRUE(game.mBetController->isLock) << Time::Now() - confirmed;
        return BetsSent() > before;
    });
    EXPECT_NEAR(Time::Now() - confirmed, 2.4, 0.05);
    PlayOut();
}

// Turbo stays as it stood through a game bought at rest: its rounds release the six reels together. A game confirmed
// while a round is still shown leaves that round as it was, turns turbo off as it ends, and goes out half a second
// later.
TEST_F(NewSkyhallRound, ABoughtGameKeepsTurboUnlessConfirmedDuringARoundsShow) {
    IndepLineGame& game = *Scenes::Find<IndepLineGame>();
    const auto stopOrderAfterStart = [&] {
        WaitUntil("a roll", [&] { return game._S->Is<Slot_State_RollRun>() && !game.reels->getResult; });
        const double start = Time::Now();
        WaitUntil("the stop order", [&] { return game.reels->getResult; });
        return Time::Now() - start;
    };
    UserInterfaceInfo().IsQuick = true;
    Buy();
    WaitUntil("the first round", [] { return AtRound(1); });
    EXPECT_LT(stopOrderAfterStart(), 0.1);
    WaitUntil("the third round", [] { return AtRound(3); }, kGameTimeout);
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    EXPECT_LT(stopOrderAfterStart(), 0.1);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();

    Deal("lose");
    Stake();
    WaitUntil("the stop", [&] { return game.reels->getResult; });
    WaitUntil("the button", [&] { return game.buyFreeSpin->button->interactable; });
    const std::size_t bets = BetsSent();
    Buy();
    const double confirmed = Time::Now();
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    WaitUntil("the round's end", [&] { return game._S->Is<Slot_State_Reset>(); });
    const double ended = Time::Now();
    EXPECT_LT(ended - confirmed, 1) << "the round shown is not the bought game's last";
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    WaitUntil("the purchase", [&] { return BetsSent() > bets; });
    EXPECT_NEAR(Time::Now() - ended, 0.5, 0.05);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
    UserInterfaceInfo().IsQuick = false;
}

// A game left at its third round is played out on return; the exit is held from 0.2 s after the scene opens.
TEST_F(NewSkyhallRound, AGameLeftAtItsThirdRoundIsPlayedOutOnReturn) {
    Buy();
    WaitUntil("the third round", [] { return AtRound(3); }, kGameTimeout);
    KillClient();
    SignIn();
    Tap("Game_NewSkyhall");
    WaitFor("FreeGameWin");
    Wait(0.1);
    EXPECT_FALSE(ExitIsLocked());
    Wait(0.15);
    EXPECT_TRUE(ExitIsLocked());
    WaitUntil("the last round", [] { return AtRound(8); }, kGameTimeout);
    WaitUntil("the normal game", [] { return Round().IndepGameMode == 0 && !ExitIsLocked(); }, kGameTimeout);
    PlayOut();
    ExpectCreditSettled();
}

class NewSkyhallOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("NewSkyhall"); }
};

TEST_F(NewSkyhallOffline, ItPlaysInARoomOfItsOwnThatHoldsItsTwelveLines) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMinLimit(), 12);
    EXPECT_EQ(Room().LineMaxLimit, 12);
}

TEST_F(NewSkyhallOffline, ItsReelsAndWinsAreSilent) {
    const SoundPlays plays;
    Deal("wild-x2");
    Stake();
    PlayOut();
    for (const char* sound : {"NSE_reelstart", "NSE_reelstop", "NSE_symbol_normal", "NSE_symbol_wild"}) {
        EXPECT_EQ(plays.Of(sound), 0) << sound;
    }
}

}  // namespace
}  // namespace gh
