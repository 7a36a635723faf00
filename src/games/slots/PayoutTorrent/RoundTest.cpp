#include "core/SysManager.h"
#include "core/audio/GameMusic.h"
#include "core/text/LocalizationManager.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "games/history/RecordText.h"
#include "games/slots/PayoutTorrent/Manager.h"
#include "games/slots/PayoutTorrent/Sounds.h"
#include "lobby/MachineNumberShow.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::payout_torrent {
namespace {

class PayoutTorrentRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("PayoutTorrent");
    }

    static PayoutTorrent_QvGM& Slot() { return *Scenes::Find<PayoutTorrent_QvGM>(); }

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

TEST_F(PayoutTorrentRound, ARespinOwedAtAReconnectIsShownAndCostsNothing) {
    for (const std::string scenario : {"respin", "respin-on-last-spin"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the bombs to turn wild", [] { return Sight::Find("Pin1") != nullptr; });
        KillClient();
        Server().account().balance = 0;
        const double staked = Staked();
        const int rounds = Server().account().roundsPlayed;
        SignIn();
        TakeSeat("PayoutTorrent");
        Wait(5);
        EXPECT_NE(Sight::Find("Pin1"), nullptr);
        EXPECT_EQ(Server().account().roundsPlayed, rounds) << "it waits for a tap";

        Tap("SpinButton");
        if (scenario != "respin") {
            PlayUntil("the settlement", [] { return Sight::Find("BannerValue") != nullptr; });
            EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(Round().FreeGameTotalWin));
        }
        PlayOut();
        Wait(3);
        EXPECT_EQ(Server().account().roundsPlayed, rounds + 1);
        EXPECT_EQ(Staked(), staked);
        ExpectCreditSettled();
        MainUser().SetCurCredit(Server().account().balance = 100);
    }
}

// The record writes each win's pay as an amount: the win before its multiplier, a burst's too.
TEST_F(PayoutTorrentRound, TheRecordWritesEachPayAsTheWinBeforeItsMultiplier) {
    for (const char* scenario : {"win", "burst"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayOut();
        const RecordText record(Server().account().history.at(GameKind::PayoutTorrent).back().Result, ';');
        const std::vector<RecordText> wins = record.Entries(1);
        ASSERT_FALSE(wins.empty());
        for (const RecordText& win : wins) {
            EXPECT_GT(win.Number(3), 0);
            EXPECT_NEAR(win.Number(3) * win.Number(2), win.Number(4), 1e-9) << win.Number(0);
        }
    }
}

TEST_F(PayoutTorrentRound, ThePurchaseBringsTheFreeGamesBackdropUntilItsEnd) {
    Tap("BuyButton");
    Tap("BuyCancel");
    EXPECT_FALSE(Slot().crl_SmallGgame->buyTransition->ActiveSelf());
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_NE(Sight::Find("BuyTransition"), nullptr) << "the transition flares up with the confirmation";
    Wait(0.3);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    Wait(1.5);
    EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_TRUE(Slot().crl_SmallGgame->buyTransition->ActiveSelf());
    Deal("free-games");
    Tap("SpinButton");
    PlayOut();
    Wait(1);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_FALSE(Slot().crl_SmallGgame->buyTransition->ActiveSelf());
}

// The bought game's art stands from the confirmation, and the free game's is swapped in whole half a second later; the
// normal art comes back whole a second after the settlement has gone.
TEST_F(PayoutTorrentRound, TheBoughtGamesArtComesAtTheConfirmAndTheFreeGamesWholeAfterIt) {
    const auto wholeFreeArt = [] {
        const Node* backdrop = Sight::Find("FreeBackdrop");
        const Node* plane = Sight::Find("BackPlane1/Free");
        return backdrop != nullptr && plane != nullptr && backdrop->alpha == 1 && plane->alpha == 1;
    };
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(0.05);
    EXPECT_NE(Sight::Find("Burn"), nullptr) << "the bought game's art comes with the confirmation";
    Wait(0.35);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    Wait(0.2);
    EXPECT_NE(Sight::Find("Burn"), nullptr);
    EXPECT_TRUE(wholeFreeArt()) << "swapped in, not faded";

    Deal("free-games");
    Tap("SpinButton");
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
    Wait(5.9);
    EXPECT_TRUE(wholeFreeArt()) << "the free game's art stands until the settlement's close";
    EXPECT_NE(Sight::Find("BuffRow"), nullptr);
    Wait(0.2);
    EXPECT_EQ(Sight::Find("BuffRow"), nullptr);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr) << "the normal art is back at once";
    EXPECT_EQ(Sight::Find("BackPlane1/Free"), nullptr);
    PlayOut();
}

// The reels' five back planes take the free game's set with its backdrop, and give it back with it.
TEST_F(PayoutTorrentRound, TheBackPlanesTakeTheFreeGamesSetWithItsBackdrop) {
    const auto freePlanes = [] {
        int shown = 0;
        for (int reel = 1; reel <= 5; ++reel) shown += Sight::Find(fmt::format("BackPlane{}/Free", reel)) != nullptr;
        return shown;
    };
    EXPECT_EQ(freePlanes(), 0);
    Deal("free-games");
    Stake();
    PlayUntil("the buffs", [] { return Sight::Find("BuffRow") != nullptr; });
    EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_EQ(freePlanes(), 5);
    PlayOut();
    Wait(1);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_EQ(freePlanes(), 0);
}

TEST_F(PayoutTorrentRound, ALongBuyPriceIsNarrowedAndStaysSo) {
    Localization().TxtMoneyUnit = "$";
    Room().IndepGameBetMulti = 1;
    const float width = Sight::Find("BuyPrice")->scale.x;
    for (const auto& [bet, text, scale] : {std::tuple{12'345.75, "$12345.75", 0.9f},
                                           {12'345'678.0, "$12345.678k", 0.8f},
                                           {1'234.5, "$1234.5", 0.8f},
                                           {12'345.75, "$12345.75", 0.9f}}) {
        MainUser().TotalBet = bet;
        Frame();
        EXPECT_EQ(TextOf("BuyPrice"), text);
        EXPECT_FLOAT_EQ(Sight::Find("BuyPrice")->scale.x, width * scale) << text;
    }
}

TEST_F(PayoutTorrentRound, AFreeGameCanBeBoughtWhileTheLastOneIsCelebrated) {
    Deal("rich-free-games");
    Stake();
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(0.2);
    ASSERT_TRUE(TryTap("BuyButton"));
    Wait(1);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Slot().mBetController->isLock);
    Tap("BuyConfirm");
    Tap("SpinButton");
    Wait(1);
    PlayOut();
    EXPECT_NEAR(Staked(), 101 * MainUser().TotalBet, 1e-6);
    ExpectCreditSettled();
}

// The free game's total is celebrated, and the base song comes back, twelve seconds of the state's clock (which runs
// at twice the wall clock's speed) after the settlement opens.
TEST_F(PayoutTorrentRound, TheSettlementStandsTwelveSecondsBeforeTheCelebration) {
    Deal("rich-free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
    const double opened = Time::Now();
    SoundPlays plays;
    PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    EXPECT_NEAR(Time::Now() - opened, 12 / 2.0, 0.1);
    EXPECT_GE(plays.Of(PayoutTorrent_Song::PTA_NormalGame), 1);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(PayoutTorrentRound, TheSettlementDrawsItsTwoPartsSmallerThanItsTotal) {
    Deal("rich-free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
    const std::vector<Node*> parts = Sight::FindAll("BannerValue");
    ASSERT_EQ(parts.size(), 2U);
    for (const Node* part : parts) {
        const float narrowed = 0.05f * std::max<float>(DecodeUtf8(Sight::TextOf(*part)).size() - 8.f, 0);
        EXPECT_FLOAT_EQ(part->scale.x, 0.7f - narrowed) << Sight::TextOf(*part);
        EXPECT_FLOAT_EQ(part->scale.y, 0.7f);
    }
    EXPECT_FLOAT_EQ(Sight::Find("BannerHeadline")->scale.x, 1);
    PlayOut();
    ExpectCreditSettled();
}

TEST_F(PayoutTorrentRound, TheCelebrationWritesTheWinWholeFromItsFirstFrame) {
    Deal("big-win");
    Stake();
    WaitFor("BigWinText");
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(Server().account().lastWin));
    PlayOut();
}

TEST_F(PayoutTorrentRound, TheWinBoxGoesOutForAnyCelebration) {
    const WinShow& show = *Slot().winShow;
    Deal("win");
    Stake();
    PlayUntil("the win box", [&] { return show.ShowsAmount(); });
    PlayUntil("the celebration", [&] { return show.AwardEnd; });
    EXPECT_LT(GetAwardShowType(MainUser().GameWinCredit()), kFirstCelebratedType);
    EXPECT_FALSE(show.ShowsAmount());
    PlayOut();
    EXPECT_FALSE(show.ShowsAmount());
}

// Only a big win guards its first seconds against a tap; a small win's celebration gives way to the first, also to one
// made while the win was still counting.
TEST_F(PayoutTorrentRound, ASmallWinsCelebrationEndsAtTheFirstTap) {
    const WinShow& show = *Slot().winShow;
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "tapped during the count" : "tapped during the celebration");
        Deal("win");
        Stake();
        PlayUntil("the win box", [&] { return show.ShowsAmount(); });
        ASSERT_LT(GetAwardShowType(MainUser().GameWinCredit()), kFirstCelebratedType);
        if (!early) {
            PlayUntil("the celebration", [&] { return show.AwardEnd; });
        }
        Tap("SpinButton");
        const double tapped = Time::Now();
        PlayUntil("the round's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        EXPECT_LT(Time::Now() - tapped, 0.15);
        PlayOut();
    }
}

// The free spins' words stay up through the roulette without their backdrop, and go with it.
TEST_F(PayoutTorrentRound, TheFreeSpinsWordsStayOverTheRouletteUntilItLeaves) {
    Deal("roulette-3");
    Stake();
    PlayUntil("the roulette", [] { return Sight::Find("Roulette") != nullptr; });
    EXPECT_EQ(TextOf("BannerHeadline"), std::to_string(Slot().freeGame.spins));
    for (const char* backdrop : {"BannerShade", "Panel"}) {
        EXPECT_EQ(Sight::Find(backdrop), nullptr) << backdrop;
    }
    PlayUntil("the buffs", [] { return Sight::Find("BuffRow") != nullptr; });
    Wait(0.5);
    EXPECT_EQ(Sight::Find("BannerHeadline"), nullptr);
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
    EXPECT_NE(Sight::Find("BannerShade"), nullptr);
    PlayOut();
}

// A free game keeps the buy button in sight, locked, clear of the free game's box.
TEST_F(PayoutTorrentRound, TheBuyButtonStaysLockedThroughAFreeGame) {
    Deal("free-games");
    Stake();
    PlayUntil("a free spin", [] { return Slot().freeGame.bonusTime && Slot()._S->Is<Slot_State_Reset>(); });
    const Node* button = Sight::Find("BuyButton");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->Get<Button>().interactable);
    const Rect box = Sight::Find("FreeGameBox")->WorldRect();
    ASSERT_FALSE(box.Empty());
    EXPECT_GT(button->WorldRect().min.x, box.max.x);
    EXPECT_FALSE(TryTap("BuyButton") && Sight::Find("BuyDialog") != nullptr);
    PlayOut();
    EXPECT_TRUE(Sight::Find("BuyButton")->Get<Button>().interactable);
}

// With the setting to buy again, the end of a bought free game arms the next purchase and offers the button again;
// only a purchase confirmed and not yet spun keeps it locked.
TEST_F(PayoutTorrentRound, ABoughtFreeGameThatBuysAgainOffersTheButtonOnceMore) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Tap("BuyButton");
    Tap("BuyConfirm");
    Frame();
    EXPECT_FALSE(Sight::Find("BuyButton")->Get<Button>().interactable);
    Deal("buy");
    Tap("SpinButton");
    PlayOut();
    Wait(1);
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_TRUE(Sight::Find("BuyButton")->Get<Button>().interactable);
    UserInterfaceInfo().IsBuyIndepGame = false;
}

// Where the client's figure differs from the server's, the server's win decides how grand the celebration is.
TEST_F(PayoutTorrentRound, TheServersWinDecidesTheCelebration) {
    const WinShow& show = *Slot().winShow;
    Deal("win");
    Stake();
    PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
    ASSERT_LT(GetAwardShowType(MainUser().GameWinCredit()), kFirstCelebratedType);
    Slot().LocalTotalWin += 100 * MainUser().TotalBet;
    const ExpectedErrors mismatch("伺服器分數有異");
    PlayUntil("the celebration", [&] { return show.AwardEnd; });
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
}

// A burst's bombs and a free game's scatters play with nothing dimmed or framed, and no win box over them.
TEST_F(PayoutTorrentRound, TheBombsAndTheScattersPlayAlone) {
    for (const auto& [scenario, symbol] : {std::pair{"burst", PTA}, std::pair{"free-games", Scatter}}) {
        SCOPED_TRACE(scenario);
        const PayoutTorrent_QvGM& slot = Slot();
        Deal(scenario);
        Stake();
        PlayUntil("their show", [&] {
            return slot.reels->AtRest() && slot.winShow->Lit() == CellsWith(slot.reels->mResult, symbol);
        });
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            CellView& view = slot.reels->Front(cell);
            EXPECT_EQ(view.icon->GetNode().color, kWhite) << "cell " << cell;
            EXPECT_FALSE(view.GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
        }
        EXPECT_FALSE(slot.winShow->ShowsAmount());
        PlayOut();
    }
}

// Reels that stop in turn mark their bombs until the next spin, with the bombs' sound; turbo stops them all at once,
// unmarked and unheard.
TEST_F(PayoutTorrentRound, ReelsThatStopInTurnMarkTheirBombs) {
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo ? "turbo" : "in turn");
        if (turbo) {
            Tap("TurboButton");
        }
        SoundPlays plays;
        Deal("burst");
        Stake();
        PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
        PlayUntil("the stop", [] { return Slot().reels->AtRest(); });
        int marked = 0;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            const auto cells = Slot().reels->CellsOf(reel);
            const bool bomb =
                std::ranges::any_of(cells, [](int cell) { return Slot().reels->mResult.at(cell) == PTA; });
            const bool shown = Sight::Find(fmt::format("BombReel{}", reel)) != nullptr;
            EXPECT_EQ(shown, bomb && !turbo) << "reel " << reel;
            marked += shown;
        }
        EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Ba) > 0, marked > 0);
        EXPECT_EQ(marked > 0, !turbo);
        PlayOut();
    }
}

// A reel's bomb is marked as its turn to stop comes, before it lands, and sounded a quarter of a second later.
TEST_F(PayoutTorrentRound, ABombIsMarkedAndSoundedBesideItsReelsTurn) {
    Deal("burst");
    Stake();
    PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
    const double start = Time::Now();
    int first = 0;
    while (std::ranges::none_of(Slot().reels->CellsOf(first),
                                [](int cell) { return Slot().reels->mResult[cell] == PTA; })) {
        ++first;
    }
    SoundPlays plays;
    const std::string mark = fmt::format("BombReel{}", first);
    PlayUntil("the mark", [&] { return Sight::Find(mark) != nullptr; });
    EXPECT_NEAR(Time::Now() - start, 0.25 * (first + 1), 0.05);
    EXPECT_TRUE(Slot().reels->ReelAt(first).IsSpinning());
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Ba), 0);
    Wait(0.2);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Ba), 0);
    Wait(0.1);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Ba), 1);
    PlayOut();
}

TEST_F(PayoutTorrentRound, TheHeldLastReelRingsTheScattersSoundAsItLands) {
    for (const auto& [scenario, rings] : {std::pair{"free-games", 3}, std::pair{"free-games-early", 4}}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
        PlayUntil("the stop", [] { return Slot().reels->AtRest(); });
        EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_BingoSCtoRe), rings);
        EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Payout), 1);
        PlayOut();
    }
}

TEST_F(PayoutTorrentRound, ASettlementMessageClosesAndCelebratesTheWholeWin) {
    PayoutTorrent_FreeGame& messages = *Slot().freeGame_Controller;
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 14;
    messages.OpneSGMessage(FreeGameMessage_enum::FreeGame_Start);
    Wait(4.5);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), "14");

    Round().FreeGameRound = 14;
    messages.GameWin = 30;  // 120 bets, of which the free spins won 60
    messages.FeatureWin = 15;
    messages.OpneSGMessage(FreeGameMessage_enum::Settlement);
    Wait(4.5);
    EXPECT_EQ(TextOf("BannerHeadline"), "$30");
    Wait(4);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_EQ(Slot().mBigWinArtController->_WinKind, WinKind::YouWin_Golden);
    EXPECT_EQ(TextOf("BigWinText"), ScoreText(30));
}

// A message's closing closes the message kind that stands when it comes, and ends it; a settlement's closing waits 5 s
// and celebrates, and the next free game's start closes after its own 3 s again.
TEST_F(PayoutTorrentRound, AMessageClosesTheKindThatStands) {
    PayoutTorrent_FreeGame& messages = *Slot().freeGame_Controller;
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 14;
    messages.freeGameMessage_enum = FreeGameMessage_enum::FreeGame_msg;
    messages.OpneSGMessage(FreeGameMessage_enum::FreeGame_Start);
    Wait(3.1);
    EXPECT_EQ(messages.freeGameFlow_enum, FreeGameFlow_enum::FreeGame);
    EXPECT_EQ(messages.freeGameMessage_enum, FreeGameMessage_enum::None);
    EXPECT_NE(Sight::Find("BannerTitle"), nullptr) << "the free game's message closes nothing";
    Wait(2);

    messages.OpneSGMessage(FreeGameMessage_enum::Settlement);
    EXPECT_TRUE(Slot().chk_FGSettlement);
    messages.freeGameMessage_enum = FreeGameMessage_enum::Settlement;
    Wait(4.9);
    EXPECT_EQ(messages.freeGameFlow_enum, FreeGameFlow_enum::FreeGame);
    Wait(0.2);
    EXPECT_EQ(messages.freeGameFlow_enum, FreeGameFlow_enum::FreeGame_end);
    Wait(0.6);
    EXPECT_EQ(Sight::Find("BannerTitle"), nullptr) << "the settlement's closes, once it has faded";
    Wait(2);
    EXPECT_FALSE(Slot().chk_FGSettlement);

    messages.freeGameMessage_enum = FreeGameMessage_enum::FreeGame_msg;
    messages.OpneSGMessage(FreeGameMessage_enum::FreeGame_Start);
    Wait(3.1);
    EXPECT_EQ(messages.freeGameFlow_enum, FreeGameFlow_enum::FreeGame) << "a later start closes after 3 s";
    PlayOut();
}

// A message folds back as its card opened, and a settlement twice as fast: the card plays its opening backwards, and
// goes once that is done, in 0.4 s or 0.2 s.
TEST_F(PayoutTorrentRound, AMessageFoldsBackAndASettlementTwiceAsFast) {
    PayoutTorrent_FreeGame& messages = *Slot().freeGame_Controller;
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 14;
    struct Case {
        FreeGameMessage_enum kind;
        double opensFor;
        float speed;
        double closing;
    };
    for (const Case& c :
         {Case{FreeGameMessage_enum::FreeGame_Start, 3, -1, 0.4}, Case{FreeGameMessage_enum::Settlement, 5, -2, 0.2}}) {
        SCOPED_TRACE(c.opensFor);
        Round().FreeGameRound = c.kind == FreeGameMessage_enum::Settlement ? 14 : 0;
        messages.OpneSGMessage(c.kind);
        messages.freeGameMessage_enum = c.kind;
        Wait(c.opensFor + 0.05);
        auto title = Sight::Find("BannerTitle");
        ASSERT_NE(title, nullptr) << "the card folds back rather than fading";
        EXPECT_FLOAT_EQ(title->Parent()->Get<Animator>().speed, c.speed);
        Wait(c.closing - 0.1);
        EXPECT_NE(Sight::Find("BannerTitle"), nullptr);
        Wait(0.15);
        EXPECT_EQ(Sight::Find("BannerTitle"), nullptr);
        Wait(8);
    }
    PlayOut();
}

// The pot message names the bombs' count alone: the pots above the reels already show what it pays.
TEST_F(PayoutTorrentRound, ThePotMessageShowsTheBombsCount) {
    for (const auto& [scenario, bombs] : {std::pair{"respin", "6"}, std::pair{"largest-burst", "10"}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the pot message", [] { return Sight::Find("BannerHeadline") != nullptr; });
        EXPECT_EQ(TextOf("BannerTitle"), "BIG WIN POT");
        EXPECT_EQ(TextOf("BannerHeadline"), bombs);
        PlayOut();
    }
}

// Only the pots' counts are written on the pot message; any other count of bombs shows no number.
TEST(PayoutTorrentPotMessage, WritesOnlyThePotsCounts) {
    for (const auto& [bombs, number] :
         {std::pair{0, ""}, {5, ""}, {6, "6"}, {9, "9"}, {10, "10"}, {11, ""}, {15, ""}}) {
        EXPECT_EQ(BigWinPotNumber(bombs), number) << bombs;
    }
}

// The burst's messages, the free spins' message and the settlement take the history out of the menu while they
// stand.
TEST_F(PayoutTorrentRound, TheFeaturesMessagesTakeTheHistoryOutOfTheMenu) {
    const auto inTheMenu = [this] {
        Tap("MenuButton");
        Wait(0.3);
        const bool shown = Sight::Find("HistoryButton") != nullptr;
        Tap("MenuButton");
        Wait(0.3);
        return shown;
    };
    const auto shows = [](const char* node) { return [node] { return Sight::Find(node) != nullptr; }; };
    const auto settles = [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; };
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"respin", shows("BannerHeadline")}, {"roulette-1", shows("Roulette")}, {"rich-free-games", settles}};
    for (const auto& [scenario, message] : cases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the message", message);
        EXPECT_FALSE(inTheMenu());
        PlayUntil("its end", [] { return Sight::Find("BannerRoot") == nullptr; });
        EXPECT_TRUE(inTheMenu());
        PlayOut();
    }
}

// Each of the burst's messages, and the free spins', stands on its own backdrop; only the burst's come with a blast
// over them.
TEST_F(PayoutTorrentRound, EachMessageTakesItsOwnBackdropAndOnlyTheBurstsHaveTheBlast) {
    const auto panel = [] { return Sight::Find("BannerRoot/BannerCard/Panel"); };
    const auto standsOn = [&](const char* backdrop) {
        const Node* node = panel();
        return node != nullptr && node->Get<Image>().sprite == FindSprite(backdrop);
    };
    const auto blasted = [] { return Sight::Find("BannerRoot/BannerCard/Emblem") != nullptr; };
    Deal("respin");
    Stake();
    PlayUntil("the pot message", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_TRUE(standsOn("MessageBackdrop1"));
    EXPECT_TRUE(blasted());
    PlayUntil("the burst's message", [] { return Sight::Find("BannerHeadline") == nullptr; });
    EXPECT_TRUE(standsOn("MessageBackdrop2"));
    EXPECT_TRUE(blasted());
    PlayUntil("the respin's message", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_TRUE(standsOn("MessageBackdrop3"));
    EXPECT_TRUE(blasted());
    PlayOut();

    Deal("roulette-1");
    Stake();
    PlayUntil("the free spins' message", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_TRUE(standsOn("MessageBackdrop2"));
    EXPECT_FALSE(blasted());
    PlayOut();
}

// The win is written on a box under it, which comes and goes with the figure and is wide enough for it.
TEST_F(PayoutTorrentRound, TheWinIsWrittenOnItsBox) {
    for (const char* scenario : {"win", "burst"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the win box", [] { return Sight::Find("RoundWinText") != nullptr; });
        Frame();
        const Node* box = Sight::Find("RoundWinBox");
        ASSERT_NE(box, nullptr);
        const Node& figure = *Sight::Find("RoundWinText");
        EXPECT_EQ(box->Parent(), figure.Parent());
        EXPECT_LT(box->SiblingIndex(), figure.SiblingIndex()) << "it lies under the figure";
        EXPECT_GT(box->size.x, figure.Get<Text>().PreferredWidth());
        EXPECT_LE(box->size.x, figure.size.x);
        EXPECT_EQ(box->position, figure.position);
        PlayUntil("the figure's end", [] { return Sight::Find("RoundWinText") == nullptr; });
        Frame();
        EXPECT_EQ(Sight::Find("RoundWinBox"), nullptr);
        PlayOut();
    }
}

// The free game is heard in with its scatters and its title, and out with its farewell as the base song returns.
TEST_F(PayoutTorrentRound, TheFreeGameIsHeardInAndOut) {
    Deal("roulette-1");
    Stake();
    SoundPlays plays;
    PlayUntil("the free spins' message", [] { return Sight::Find("BannerHeadline") != nullptr; });
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::TFI_symbol_Scatter), 1);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::TFI_FreeGame_title), 1);
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_FreeOut), 0);
    PlayUntil("the base song", [&] { return plays.Of(PayoutTorrent_Song::PTA_NormalGame) > 0; });
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_FreeOut), 1);
    PlayOut();
}

// The free game's box stays a second after the settlement leaves, and the buy button keeps beside it till it goes.
TEST_F(PayoutTorrentRound, TheBuyButtonKeepsBesideTheFreeGamesBoxUntilItGoes) {
    Deal("roulette-1");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Sight::Find("BannerValue") != nullptr; });
    PlayUntil("the settlement's leaving", [] { return Sight::Find("BannerValue") == nullptr; });
    ASSERT_NE(Sight::Find("FreeGameBox"), nullptr);
    const Node& button = Slot().indepGameManager->button->GetNode();
    EXPECT_GT(button.position.x, 0);
    PlayUntil("the box's leaving", [] { return Sight::Find("FreeGameBox") == nullptr; });
    Frame();
    EXPECT_EQ(button.position.x, 0);
    PlayOut();
}

// The pot message silences the song at once, and the song comes back with the respin message's end.
// The song plays on under the burst's messages with its volume at nothing, and is heard again, not begun afresh, once
// they close.
TEST_F(PayoutTorrentRound, ThePotMessageSilencesTheSongAtOnce) {
    Deal("respin");
    Stake();
    PlayUntil("the pot message", [] { return Sight::Find("BannerHeadline") != nullptr; });
    const auto sounding = [] { return GameAudio().Player().SoundingNow(AudioInfo::AudioType::music); };
    EXPECT_EQ(GameMusicVolume(), 0);
    ASSERT_EQ(sounding().size(), 1U);
    EXPECT_EQ(sounding().front().name, "PTA_NormalGame");
    SoundPlays plays;
    PlayUntil("the respin", [] { return Slot().respin; });
    Wait(0.2);
    EXPECT_EQ(GameMusicVolume(), 1);
    ASSERT_EQ(sounding().size(), 1U);
    EXPECT_EQ(sounding().front().name, "PTA_NormalGame");
    EXPECT_EQ(plays.Of(PayoutTorrent_Song::PTA_NormalGame), 0) << "it played on";
    PlayOut();
}

// A respin whose five bombs burst again celebrates its whole win, theirs included, and ends without showing them.
TEST_F(PayoutTorrentRound, ARespinsCelebrationEndsItWithoutABurstOfFive) {
    Deal("respin-that-bursts");
    Stake();
    PlayUntil("the respin", [] { return Slot().respin && Slot()._S->Is<Slot_State_RollRun>(); });
    SoundPlays plays;
    PlayUntil("the respin's celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    PlayOut();
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_special_intro_01), 0);
    EXPECT_FALSE(Slot().respin);
    ExpectCreditSettled();
}

// A respin that celebrates its win and bursts with six bombs again still shows its burst and plays the respin that
// it earns, by itself and free.
TEST_F(PayoutTorrentRound, ARespinThatBurstsWithSixBombsEarnsTheNextRespin) {
    const double staked = Staked();
    const int rounds = Server().account().roundsPlayed;
    Deal("respin-that-respins");
    Stake();
    PlayUntil("the respin", [] { return Slot().respin && Slot()._S->Is<Slot_State_RollRun>(); });
    SoundPlays plays;
    PlayUntil("the respin's celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    PlayOut();
    Wait(3);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_special_intro_01), 1) << "the respin's own burst";
    EXPECT_EQ(Server().account().roundsPlayed, rounds + 3);
    EXPECT_NEAR(Staked() - staked, MainUser().TotalBet, 1e-6);
    EXPECT_FALSE(Slot().respin);
    ExpectCreditSettled();
}

// The line show fires for the lines and again for a burst, and rings for a win.
TEST_F(PayoutTorrentRound, TheLinesAndTheBurstEachFire) {
    for (const auto& [scenario, fires, rings] :
         {std::tuple{"win", 1, 1}, {"burst", 1, 0}, {"burst-with-lines", 2, 1}, {"lose", 0, 0}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the reels' stop", [] { return Slot().reels->AtRest(); });
        SoundPlays plays;
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        Frame();
        EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Fire), fires);
        EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Bingo), rings);
        PlayOut();
    }
}

// The x3 count waits a second, bursts the win box, and half a second later sounds its fire and counts.
TEST_F(PayoutTorrentRound, TheTripleBuffBurstsTheWinBoxBeforeItCounts) {
    const Animator& box = Slot().winShow->GetNode().Child("RoundWinText").Get<Animator>();
    Deal("roulette-3");
    Stake();
    PlayUntil("the x3 count", [] { return Sight::Find("AllWillX3") != nullptr; });
    const double start = Time::Now();
    SoundPlays plays;
    PlayUntil("the burst", [&] { return box.IsIn("BurstWin"); });
    EXPECT_NEAR(Time::Now() - start, 1, 0.05);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Fire), 0);
    const double shownWin = MainUser().ArtWinCredit();
    Wait(0.4);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Fire), 0);
    EXPECT_EQ(MainUser().ArtWinCredit(), shownWin) << "it counts only after the burst";
    Wait(0.2);
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_Fire), 1);
    PlayOut();
    ExpectCreditSettled();
}

// The buffs that the free game has come to life with an explosion; the others stay grey and still.
TEST_F(PayoutTorrentRound, TheFreeGamesBuffsLightUpWithAnExplosion) {
    Deal("roulette-6");  // x2 and x3
    Stake();
    PlayUntil("the buffs", [] { return Sight::Find("BuffRow") != nullptr; });
    for (const auto& [medal, lit] : {std::pair{"BuffBlast", false}, {"BuffX2", true}, {"BuffX3", true}}) {
        SCOPED_TRACE(medal);
        const Node& image = *Sight::Find(fmt::format("BuffRow/{}", medal));
        EXPECT_EQ(image.Get<Animator>().IsIn("Lit"), lit);
        EXPECT_EQ(Sight::Find(fmt::format("BuffRow/{}/Explosion", medal)) != nullptr, lit);
    }
    PlayOut();
    EXPECT_EQ(Sight::Find("BuffRow"), nullptr);
}

// A free spin's win is shown for three seconds of the state's clock from the spin's score, six with the x3 count,
// before the next spin goes out; the state's clock runs at twice the speed of the wall clock.
TEST_F(PayoutTorrentRound, AFreeSpinsWinIsShownForItsTimeFromTheScore) {
    Deal("roulette-3");
    Stake();
    PlayUntil("the x3 count", [] { return Sight::Find("AllWillX3") != nullptr; });
    const double counted = Time::Now();  // a second of the state's clock into the score
    const int rounds = Server().account().roundsPlayed;
    PlayUntil("the next spin", [&] { return Server().account().roundsPlayed > rounds; });
    EXPECT_NEAR(Time::Now() - counted, (6 - 1) / 2.0, 0.1);
    PlayOut();
}

TEST_F(PayoutTorrentRound, TheFreeGamesBoxCountsTheSpinsLeftAlone) {
    Deal("free-games");
    Stake();
    PlayUntil("the free spins", [] { return Slot().freeGame.bonusTime && Sight::Find("FreeSpinsLeft") != nullptr; });
    EXPECT_EQ(TextOf("FreeSpinsLeft"), fmt::format("{}", Round().FreeGameRoundTotal - Round().FreeGameRound));
    EXPECT_EQ(Sight::Find("FreeGameWin"), nullptr);
    EXPECT_EQ(Sight::Find("FreeGameWinCaption"), nullptr);
    PlayOut();
}

// The blast buff's lights come up with their own entrance, and glow from then on.
// In a free game with the blast, the lights throb with a burst's bombs until the win show closes: at the respin
// message with six of them, and as the next spin starts with five.
TEST_F(PayoutTorrentRound, TheBlastLightsThrobWithABurst) {
    for (const auto& [scenario, respins] : {std::pair{"burst-in-blast", false}, {"respin-in-blast", true}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the lights", [] { return Sight::Find("BlastLights") != nullptr && Slot().freeGame.spins > 0; });
        const Animator& lights = Sight::Find("BlastLights")->Get<Animator>();
        EXPECT_FALSE(lights.IsIn("Bingo_PTABg"));
        PlayUntil("the burst", [&] { return lights.IsIn("Bingo_PTABg"); });
        EXPECT_TRUE(Slot()._S->Is<Slot_State_ScoreAnimation>());
        PlayUntil("the glow", [&] { return !lights.IsIn("Bingo_PTABg"); });
        if (respins) {
            EXPECT_EQ(TextOf("BannerHeadline"), "RESPIN");
        } else {
            EXPECT_TRUE(Slot()._S->Is<Slot_State_RollRun>());
        }
        EXPECT_TRUE(lights.IsIn("Bingo_PTALight"));
        PlayOut();
    }
}

TEST_F(PayoutTorrentRound, TheBlastLightsComeUpWithTheirEntrance) {
    SoundPlays plays;
    Deal("roulette-1");
    Stake();
    PlayUntil("the lights", [] { return Sight::Find("BlastLights") != nullptr; });
    EXPECT_EQ(plays.Of(PayoutTorrent_Sound::PTA_ToPTAbgLight), 1);
    const Animator& lights = Sight::Find("BlastLights")->Get<Animator>();
    EXPECT_TRUE(lights.IsIn("Bingo_ToPTALight"));
    Wait(1);
    EXPECT_TRUE(lights.IsIn("Bingo_PTALight"));
    PlayOut();
}

// The overlay names each state as the game does, its burst's and its free game's included, and says whether a
// purchase may be made by the round alone, whatever the bet.
TEST_F(PayoutTorrentRound, TheOverlayNamesTheGamesOwnStates) {
    Leave();
    MachineNumberShow::Create();
    Enter("PayoutTorrent");
    Press(Key::LeftControl);
    Frame();
    const auto line = [this](std::string_view head) {
        const std::string text = TextOf("DebugText");
        const std::size_t from = head.empty() ? 0 : text.find(head);
        return from == std::string::npos ? std::string() : text.substr(from, text.find('\n', from) - from);
    };
    EXPECT_EQ(line(""), "PayoutTorrent_State_Reset");
    const double fewest = Room().IndepMinRateLimit;
    Room().IndepMinRateLimit = MainUser().TotalBet * 2;
    Frame();
    EXPECT_FALSE(Sight::Find("BuyButton")->Get<Button>().interactable);
    EXPECT_EQ(line("CanBuyGame"), "CanBuyGame：True");
    Room().IndepMinRateLimit = fewest;

    Deal("respin");
    Stake();
    WaitUntil("the roll", [&] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Frame();
    EXPECT_EQ(line(""), "PayoutTorrent_State_RollRun");
    EXPECT_EQ(line("CanBuyGame"), "CanBuyGame：False");
    WaitUntil("the score", [&] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Frame();
    EXPECT_EQ(line(""), "PayoutTorrent_State_ScoreAnimation");
    WaitUntil("the burst", [&] { return line("CurrentStep") == "CurrentStep：PTA6Up"; });
    EXPECT_EQ(line(""), "PayoutTorrent_State_Burst");
    WaitUntil("the respin", [&] { return Slot().respin && Slot()._S->Is<Slot_State_Reset>(); });
    Frame();
    EXPECT_EQ(line("CurrentStep"), "CurrentStep：StartWait");
    WaitUntil("the respin's roll", [&] { return Slot().respin && Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the respin's score", [&] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Frame();
    EXPECT_EQ(line(""), "PayoutTorrent_State_ScoreAnimation");
    PlayOut();

    Deal("win");
    Stake();
    WaitUntil("the round's end", [&] { return line("CurrentStep") == "CurrentStep：End"; });
    EXPECT_EQ(line(""), "PayoutTorrent_State_ScoreAnimation");
    PlayOut();

    Deal("free-games");
    Stake();
    WaitUntil("the free game's opening", [&] { return line("CurrentStep") == "CurrentStep：Enter"; });
    EXPECT_EQ(line(""), "PayoutTorrent_State_Extra");
    PlayOut();
}

// The overlay names each step of a burst and of a free game while the wait before it runs, as the states write the
// step that comes next: a message names the one that follows it. A celebration too small for the big-win show ends
// with its time on the state's clock, a quarter of a second of the wall clock's.
TEST_F(PayoutTorrentRound, TheOverlayNamesEachStepWhileItsWaitRuns) {
    Leave();
    MachineNumberShow::Create();
    Enter("PayoutTorrent");
    Press(Key::LeftControl);
    Frame();
    std::map<std::string, double> lasted;  // by the step, its last stretch
    const auto steps = [&](const char* scenario) {
        std::vector<std::string> seen{"StartWait"};
        double since = Time::Now();
        Deal(scenario);
        Stake();
        WaitUntil(
            "the round's end",
            [&] {
                const std::string text = TextOf("DebugText");
                const std::size_t from = text.find("CurrentStep：") + std::string_view("CurrentStep：").size();
                const std::string step = text.substr(from, text.find('\n', from) - from);
                if (seen.back() != step) {
                    lasted[seen.back()] = Time::Now() - since;
                    since = Time::Now();
                    seen.push_back(step);
                }
                return Game().IsAtRest() && seen.size() > 3;
            },
            kRoundTimeout);
        return seen;
    };
    using testing::ElementsAre;
    using testing::IsSupersetOf;
    EXPECT_THAT(steps("burst"),
                ElementsAre("StartWait", "rollEnd", "Score", "PTA5", "X3", "BigWin", "Award", "End", "StartWait"));
    EXPECT_NEAR(lasted["Award"], 0.25, 0.05);
    EXPECT_THAT(steps("respin"),
                ElementsAre("StartWait", "rollEnd", "Score", "PTA6Up", "X3", "BigWinPot", "PayoutTorrent", "Respin",
                            "CloseMessage", "End", "StartWait", "rollEnd", "Score", "Award", "End", "StartWait"));
    const std::vector<std::string> freeGame = steps("roulette-1");
    const std::vector<std::string> opening{"Score",         "Enter",      "Freetimes", "SmallGgameIn",
                                           "SmallGgameOut", "ToPTALight", "End",       "StartWait"};
    EXPECT_TRUE(std::ranges::search(freeGame, opening)) << testing::PrintToString(freeGame);
    // A step that lasts a single update, such as a free spin's play without a win, may pass between two frames.
    const std::vector<std::string> ending{"Exit", "BigWin", "Award", "StartWait"};
    const std::vector<std::string> last(freeGame.end() - std::min(freeGame.size(), ending.size()), freeGame.end());
    EXPECT_EQ(last, ending);
    EXPECT_THAT(freeGame, IsSupersetOf({"Playing", "End"}));
}

// A free spin's win is held its three seconds only while the win box writes it otherwise than the server's win in
// plain figures, as "0.50" against "0.5"; a win that the box writes the same, as "0.29", goes on a second after the
// score. The state's clock runs at twice the wall clock.
TEST_F(PayoutTorrentRound, AFreeSpinsWinIsHeldOnlyWhileTheBoxWritesItOtherwiseThanTheServer) {
    Leave();
    MachineNumberShow::Create();
    Enter("PayoutTorrent");
    Press(Key::LeftControl);
    Frame();
    const auto step = [this] {
        const std::string text = TextOf("DebugText");
        const std::size_t from = text.find("CurrentStep：") + std::string_view("CurrentStep：").size();
        return text.substr(from, text.find('\n', from) - from);
    };
    std::map<bool, std::vector<double>> held;  // by whether the box writes the win as the server, each spin's hold
    for (const char* scenario : {"roulette-2", "roulette-1"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the free spins", [] { return Slot().freeGame.bonusTime; });
        while (Slot().freeGame.bonusTime && !IsLastFreeSpin()) {
            PlayUntil("a free spin's play", [&] { return step() == "Playing" || !Slot().freeGame.bonusTime; });
            if (!Slot().freeGame.bonusTime || IsLastFreeSpin()) break;
            const bool won = Slot().LocalTotalWin > 0;
            const std::string box = Scenes::FindNode("RoundWinText")->Get<Text>().GetText();
            const bool same = box == FormatNumber(Slot().SeverTotalWin);
            PlayUntil("its look at the win", [&] { return step() != "Playing"; });
            const double ended = Time::Now();
            PlayUntil("the next spin", [&] { return step() == "StartWait"; });
            if (won) held[same].push_back(Time::Now() - ended);
        }
        PlayOut();
    }
    ASSERT_FALSE(held[true].empty()) << "no win written as the server writes it";
    ASSERT_FALSE(held[false].empty()) << "no win written otherwise";
    for (const double seconds : held[true]) EXPECT_NEAR(seconds, 0, 0.1);
    for (const double seconds : held[false]) EXPECT_NEAR(seconds, (3 - 1) / 2.0, 0.1);
}

TEST_F(PayoutTorrentRound, OfflineItDealsBombsAndPlaysAFreeGameToItsEndWithoutTheServer) {
    Leave();
    MachineNumberShow::Create();
    Enter("PayoutTorrent");
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    Slot().coutPTA = kBurstCount;
    Press(Key::LeftControl);
    Frame();
    // Flags are written "True" or "False", and the time since the bet to seven significant digits at most.
    const std::string idle = TextOf("DebugText");
    for (const char* line :
         {"\nRespin：False\n", "\nBonusTime：False\n", "\nIsBuySpin：False\n", "\nServerNotConnet：False\n"}) {
        EXPECT_NE(idle.find(line), std::string::npos) << line << " in " << idle;
    }
    const std::string time = idle.substr(idle.rfind("Time：") + std::string_view("Time：").size());
    EXPECT_LE(std::ranges::count_if(time, [](char c) { return std::isdigit(c); }), 7) << time;
    EXPECT_NE(time.find('.'), std::string::npos) << "a whole number of seconds is unlikely: " << time;
    const Rect box = Sight::Find("DebugOverlay")->WorldRect();
    const Rect screen = Scenes::FindNode("DebugOverlay")->Parent()->WorldRect();
    EXPECT_NEAR(box.min.x - screen.min.x, 50 * box.Size().x / 300, 0.5);
    EXPECT_NEAR(screen.max.y - box.max.y, 50 * box.Size().y / 300, 0.5);
    const double credit = MainUser().CurCredit();
    Stake();
    WaitUntil("the burst", [this] { return TextOf("DebugText").find("CurrentStep：PTA") != std::string::npos; });
    Slot().coutPTA = 0;
    PlayOut();
    EXPECT_GT(Game().ShownCredit(), credit);
    // An amount is written to fifteen significant digits, as a sum of the credit's own steps reads.
    Round().FeatureWin = 0.1 + 0.2;
    Frame();
    EXPECT_NE(TextOf("DebugText").find("\nFeatureWin：0.3\n"), std::string::npos) << TextOf("DebugText");

    Slot().ScatterCal(3);
    Stake();
    PlayUntil("the settlement", [] { return Sight::Find("BannerValue") != nullptr; });
    EXPECT_EQ(Round().FreeGameRound, FreeSpinsFor(3));
    PlayOut();
    EXPECT_EQ(Server().account().roundsPlayed, 0);
}

}  // namespace
// The backdrop is the messages' own once they are called on: the free game's message sets the free game's flag and
// leaves the backdrop, which comes with the start's closing a second later, and goes when a closing finds the free
// game over. The free game's message takes a settlement down and leaves a start standing.
TEST_F(PayoutTorrentRound, TheFreeGameMessagesPutTheBackdropUpAtTheirOwnMoments) {
    PayoutTorrent_FreeGame& messages = *Slot().freeGame_Controller;
    Round().FreeGameAction = true;
    Round().FreeGameRoundTotal = 14;
    messages.OpneSGMessage(FreeGameMessage_enum::FreeGame_Start);
    messages.OpneSGMessage(FreeGameMessage_enum::FreeGame_msg);
    EXPECT_TRUE(Slot().freeGame.bonusTime);
    Wait(1);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    EXPECT_NE(Sight::Find("BannerTitle"), nullptr) << "the start message stands";
    messages.freeGameMessage_enum = FreeGameMessage_enum::FreeGame_Start;
    Wait(2.9);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr);
    Wait(1);
    EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr);

    Round().FreeGameRound = 14;
    messages.OpneSGMessage(FreeGameMessage_enum::Settlement);
    Wait(0.5);
    messages.OpneSGMessage(FreeGameMessage_enum::FreeGame_msg);
    Wait(1);
    EXPECT_EQ(Sight::Find("BannerTitle"), nullptr) << "the settlement goes";
    EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr);
    Wait(6);
    EXPECT_EQ(Sight::Find("FreeBackdrop"), nullptr) << "its closing finds the free game over";
}

}  // namespace gh::payout_torrent
