// The songs, waves and times of a SunnyShore series, and a purchase that waits for the spin button.
#include "core/audio/SysAudioHelper.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "games/slots/SunnyShore/Manager.h"
#include "games/slots/SunnyShore/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::sunny_shore {
namespace {

class SunnyShoreRound : public SlotRoundTest<SunnyShore_QvGM> {
protected:
    void SetUp() override {
        SignIn();
        Enter("SunnyShore");
    }

    static bool Playing(const AudioTag& song) { return GameAudio().IsSpecialSongPlaying(song); }
    static bool Waving() { return Slot().Wave->GetNode().ActiveSelf(); }
    static bool CountersShown() { return Slot().freeGamePanel->GetNode().Child("FreeGameBox").ActiveInHierarchy(); }
    // The title's card of the starfish that win free games.
    static bool StarfishPaysShown() { return Slot().horizontalTitle->Child(0).ActiveInHierarchy(); }
    static bool BuyButtonShown() { return Slot().IndepGameManager->button->GetNode().ActiveInHierarchy(); }
    static Sprite SettlementBoard() {
        return Slot().banner->GetNode().FindDescendant("Panel", false)->Get<Image>().sprite;
    }
    static bool LastFreeSpinRolls() { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// A winning line lights its cells in their frames; only the beauty among them plays her animation, the others rest.
TEST_F(SunnyShoreRound, OnlyTheBeautyOfAWinningLinePlaysItsAnimation) {
    Deal("wild-best-run");
    Stake();
    PlayUntil("the line show", [] { return !Slot().winShow->Lit().empty(); });
    int beauties = 0;
    for (const int cell : Slot().winShow->Lit()) {
        const Animator* animator = Slot().reels->Cell(cell).face->Find<Animator>();
        const bool animates = animator != nullptr && animator->IsIn("Win");
        const bool beauty = Slot().reels->mResult.at(cell) == Beauty;
        beauties += beauty;
        EXPECT_EQ(animates, beauty) << "cell " << cell;
    }
    EXPECT_GT(beauties, 0);
    PlayOut();
}

// A tap that spins turns the spin button to its stop face; it shows the spin face again once the reels have stopped.
TEST_F(SunnyShoreRound, TheSpinButtonShowsStopFromTheTapUntilTheReelsHaveStopped) {
    const auto face = [] { return Slot().mBetController->GetNode().Get<Image>().sprite; };
    EXPECT_EQ(face(), FindSprite("Bet_Spin"));
    Deal("win");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_EQ(face(), FindSprite("Bet_Stop"));
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    EXPECT_NE(face(), FindSprite("Bet_Stop"));
    PlayOut();
    EXPECT_EQ(face(), FindSprite("Bet_Spin"));
}

// The start banner holds 5 s, the wave follows and the first free spin 3.5 s after it. The last free spin's end goes
// out before the settlement, which holds 5 s; the wave follows, the celebration 2 s after it, and the next spin may be
// asked for a second into the celebration. The free games' song gives way to the celebration's, or plays on until the
// next spin has been shown. The title's card of what wins free games gives way to the counters, and nothing can be
// bought while the series is settled, until its celebration starts.
TEST_F(SunnyShoreRound, ASeriesOpensAndClosesBehindTheWave) {
    ASSERT_TRUE(Playing(Slot().cues.normalSong));
    Deal("teaser");
    Stake();
    WaitUntil("the start banner", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    Wait(1.5);
    EXPECT_FALSE(Playing(Slot().cues.normalSong)) << "the base song gives way to the title's sound";
    EXPECT_FALSE(Playing(Slot().cues.freeSong));
    EXPECT_FALSE(CountersShown());
    EXPECT_TRUE(StarfishPaysShown());
    WaitUntil("the wave", Waving);
    EXPECT_NEAR(Time::Now() - opened, 5, 0.1);
    EXPECT_FALSE(CountersShown()) << "the counters wait for the first free spin";
    WaitUntil("the first free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(Time::Now() - opened, 5 + 3.5, 0.2);
    EXPECT_TRUE(Playing(Slot().cues.freeSong));
    EXPECT_TRUE(CountersShown());
    EXPECT_FALSE(StarfishPaysShown());

    PlayUntil("the last free spin", LastFreeSpinRolls);
    const int shown = GameEnds();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double settled = Time::Now();
    EXPECT_EQ(GameEnds(), shown + 1) << "the last free spin has been shown";
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_FALSE(Slot().IndepGameManager->CanBuy());
    EXPECT_EQ(SettlementBoard(), FindSprite("BannerPanel"));
    const bool celebrated = GetAwardShowType(Slot().freeGame.GameWin()) >= kFirstCelebratedType;
    WaitUntil("the wave", Waving);
    EXPECT_NEAR(Time::Now() - settled, 5, 0.1);
    Wait(1.5);
    EXPECT_TRUE(CountersShown()) << "the counters stay until the series is celebrated";
    WaitUntil("the celebration, which the counters give way to", [] { return !CountersShown(); });
    EXPECT_EQ(Slot().winShow->AwardEnd, celebrated) << "only a big-win show counts as playing";
    EXPECT_NEAR(Time::Now() - settled, 5 + 1 + 1, 0.2);
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    EXPECT_FALSE(CountersShown());
    EXPECT_TRUE(StarfishPaysShown());
    EXPECT_TRUE(Slot().IndepGameManager->CanBuy()) << "buying opens with the celebration";
    WaitUntil("the next spin to be open", [] { return Slot().IsAtRest(); });
    EXPECT_NEAR(Time::Now() - settled, 5 + 1 + 1 + 1, 0.3);
    EXPECT_EQ(Slot().mBigWinArtController->IsOpen, celebrated) << "a big win is celebrated on into the idle game";
    EXPECT_EQ(GameEnds(), shown + 1) << "the settlement is no round of its own";
    EXPECT_TRUE(Slot().IndepGameManager->CanBuy());
    Wait(1);
    EXPECT_EQ(Playing(Slot().cues.normalSong), celebrated);
    EXPECT_EQ(Playing(Slot().cues.freeSong), !celebrated);
    ExpectCreditSettled();
    Play();
    Wait(1);
    EXPECT_TRUE(Playing(Slot().cues.normalSong));
}

// The loop of a big win on the spin that wins a series sounds on under the start banner, until the first free spin.
TEST_F(SunnyShoreRound, ABigWinsLoopSoundsOnUnderTheStartBanner) {
    const AudioTag& loop = Slot().cues.celebration;
    Deal("big-win-free-games");
    Stake();
    WaitUntil("the big win", [&] { return GameAudio().IsSoundPlaying(loop); });
    WaitUntil("the start banner", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen) << "the show itself closes";
    EXPECT_TRUE(GameAudio().IsSoundPlaying(loop));
    WaitUntil("the first free spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(loop));
    PlayOut();
}

// The free games' box writes the spins left and the series' win, and never the multiplier.
TEST_F(SunnyShoreRound, TheFreeGamesBoxWritesNoMultiplier) {
    Deal("multiplier");
    Stake();
    PlayUntil("the first free spin", [] { return Slot().freeGame.bonusTime && CountersShown(); });
    ASSERT_GT(Slot().freeGame.mutiplier, 1);
    EXPECT_EQ(TextOf("FreeGameMultiplier"), "");
    PlayOut();
}

// A free spin whose multiplier comes as 0 pays and lights its lines once rather than not at all. (The server here
// counted its own multiplier, so the two wins differ, which is logged.)
TEST_F(SunnyShoreRound, AFreeSpinWithAMultiplierOfZeroPaysItsLinesOnce) {
    const ExpectedErrors mismatch("伺服器分數有異");
    Deal("multiplier");
    Stake();
    PlayUntil("a free spin's result",
              [] { return Slot().freeGame.bonusTime && Flags().IsOpenGame && Slot()._S->Is<Slot_State_Reset>(); });
    Round().FreeGameMultiplier = 0;
    WaitForState<Slot_State_RollRun>();
    ASSERT_FALSE(Slot().outcome.wins.empty());
    for (const Win& win : Slot().outcome.wins) {
        EXPECT_DOUBLE_EQ(win.amount, win.pay * Slot().stake.LineBet()) << "line " << win.line;
    }
    PlayOut();
}

// The round ends 0.1 s after its show; a win that earns a celebration's time, half a second for a small one, holds
// that long from the end of its count-up first. The states run on the fixed step, whose phase against the frames
// moves the end by a frame either way: it is timed within a tenth of a second.
TEST_F(SunnyShoreRound, AWinHoldsItsCelebrationTimeFromTheEndOfItsCountUp) {
    struct Case {
        std::string scenario;
        double hold;
    };
    for (const auto& [scenario, hold] : {Case{"lose", 0}, Case{"win", 0.5}}) {
        WaitForTheRegularBroadcast();
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        WaitUntil("the count-up's end", [] { return MainUser().ArtWinCredit() >= MainUser().GameWinCredit(); });
        const double counted = Time::Now();
        EXPECT_EQ(GetAwardShowTime(GetAwardShowType()), hold) << scenario;
        WaitForState<Slot_State_Reset>();
        EXPECT_NEAR(Time::Now() - counted, hold + 0.1, 0.1) << scenario;
        PlayOut();
    }
}

// Below a big win there is no big-win show to guard: a press in a small win's half second ends the round at once, and
// the win's lights stay until the next spin.
TEST_F(SunnyShoreRound, APressEndsASmallWinsCelebrationAtOnce) {
    Deal("win");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    WaitUntil("the count-up's end", [] { return MainUser().ArtWinCredit() >= MainUser().GameWinCredit(); });
    ASSERT_EQ(GetAwardShowTime(GetAwardShowType()), 0.5f);
    EXPECT_FALSE(Slot().winShow->AwardEnd) << "no big-win show plays";
    Wait(0.1);
    Tap("SpinButton");
    const double pressed = Time::Now();
    WaitForState<Slot_State_Reset>();
    EXPECT_LT(Time::Now() - pressed, 0.25) << "the round ends in its last tenth of a second";
    EXPECT_FALSE(Slot().winShow->Lit().empty());
    PlayOut();
}

// The server keeps a series' last free spin until it has been shown. A seat taken before that settles the series
// with what the server counted, and the game is then free to leave.
TEST_F(SunnyShoreRound, ASeatTakenBeforeTheLastFreeSpinIsShownSettlesTheSeries) {
    Deal("teaser");
    Stake();
    PlayUntil("the last free spin", LastFreeSpinRolls);
    const double featureWin = Slot().freeGame.FeatureWin;
    KillClient();
    SignIn();
    TakeSeat("SunnyShore");
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    const double total = Round().FreeGameTotalWin;
    EXPECT_EQ(TextOf("BannerHeadline"), ScoreText(total));
    EXPECT_DOUBLE_EQ(Slot().freeGame.FeatureWin, featureWin);
    EXPECT_NEAR(Slot().freeGame.GameWin(), total - featureWin, 1e-9);
    EXPECT_TRUE(Playing(Slot().cues.freeSong));
    WaitUntil("the next spin to be open", [] { return Slot().IsAtRest(); });
    EXPECT_FALSE(CheckFreeGame());
    EXPECT_FALSE(MainPlaneManager::Instance()->ExitButton.IsLock);
    ExpectCreditSettled();
    Play();
    EXPECT_EQ(Round().FreeGameRound, 0) << "the next spin is a paid one";
}

// A held reel's teaser frame stays through its stop until the reel has landed, a quick stop's too.
TEST_F(SunnyShoreRound, AHeldReelsTeaserFrameStaysUntilTheReelHasLanded) {
    const auto framed = [] { return Slot().reels->GetNode().Child("Reel2Hint").ActiveSelf(); };
    const auto landed = [] { return !Slot().reels->ReelAt(2).IsSpinning(); };
    for (const bool quick : {false, true}) {
        Deal("teaser");
        Stake();
        WaitUntil("the teaser", [] { return GameAudio().IsSoundPlaying(SunnyShore_Sound::PB_reelroll); });
        ASSERT_TRUE(framed()) << "reel 2 is held";
        if (quick) {
            Tap("SpinButton");
        }
        WaitUntil("reel 2 to be told to stop", [] { return Slot().reels->ReelAt(2).IsToldToStop(); });
        Wait(0.2);
        EXPECT_FALSE(landed());
        EXPECT_TRUE(framed()) << quick;
        WaitUntil("reel 2 to land", landed);
        EXPECT_FALSE(framed());
        PlayOut();
    }
}

// A reel that lands a starfish sounds it, and stops the teaser's sound until the next reel is held.
TEST_F(SunnyShoreRound, ALandingStarfishSoundsAndEndsTheTeasersSound) {
    Deal("teaser");
    Stake();
    const auto landed = [](int reel) { return [reel] { return !Slot().reels->ReelAt(reel).IsSpinning(); }; };
    WaitForState<Slot_State_RollRun>();
    WaitUntil("reel 1 to land", landed(1));
    EXPECT_TRUE(GameAudio().IsSoundPlaying(SunnyShore_Sound::PB_symbol_Scatter));
    WaitUntil("the teaser", [] { return GameAudio().IsSoundPlaying(SunnyShore_Sound::PB_reelroll); });
    WaitUntil("reel 2 to land", landed(2));
    EXPECT_FALSE(GameAudio().IsSoundPlaying(SunnyShore_Sound::PB_reelroll));
    PlayOut();
}

// The banner for more free games keeps the count the counters had, its refresh at 1.2 s too; the next spin, 0.2 s
// after the banner closes at 2.9, writes the new total less the spin it takes.
TEST_F(SunnyShoreRound, MoreFreeGamesAreCountedByTheSpinAfterTheirBanner) {
    Deal("retrigger");
    Stake();
    PlayUntil("the banner for more", [] { return Slot().freeGame.bonusTime && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    const int before = std::stoi(TextOf("FreeSpinsLeft"));
    const int added = FreeGamesFor(Slot().outcome.scatters.Count());
    Wait(1.4);
    EXPECT_EQ(std::stoi(TextOf("FreeSpinsLeft")), before);
    WaitUntil("the banner to close", [] { return !Slot().banner->IsOpen(); });
    bool keptUntilTheSpin = true;
    WaitUntil("the next spin", [&] {
        const bool spins = Slot()._S->Is<Slot_State_RollRun>();
        keptUntilTheSpin = keptUntilTheSpin && (spins || std::stoi(TextOf("FreeSpinsLeft")) == before);
        return spins;
    });
    EXPECT_TRUE(keptUntilTheSpin);
    EXPECT_NEAR(Time::Now() - opened, 2.9 + 0.2, 0.15);
    EXPECT_EQ(std::stoi(TextOf("FreeSpinsLeft")), before + added - 1);
    PlayOut();
    ExpectCreditSettled();
}

// While a win is lit only its lines' numbers show beside the reels, and the next spin puts them out with its lights. A
// win through the beauty sounds her call and her sparkle together.
TEST_F(SunnyShoreRound, AWinShowsTheNumbersOfItsLinesAlone) {
    using enum SunnyShore_Sound;
    Deal("wild-best-run");
    Stake();
    WaitUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    const auto won = [](int line) { return std::ranges::count(Slot().outcome.wins, line, &Win::line) > 0; };
    ASSERT_TRUE(won(1)) << "three wilds lead the top line";
    for (int line = 1; line <= std::ssize(kLines); ++line) {
        EXPECT_EQ(Slot().ShowsLineMark(line), won(line)) << line;
    }
    EXPECT_TRUE(GameAudio().IsSoundPlaying(PB_symbol_normal));
    EXPECT_TRUE(GameAudio().IsSoundPlaying(PB_symbol_wild));
    EXPECT_TRUE(GameAudio().IsSoundPlaying(PB_symbol_wild_1));
    // Every lit cell wears the win frame, and only the beauty and the starfish play their animation.
    int plainCells = 0;
    for (const int cell : Slot().winShow->Lit()) {
        const CellView& view = Slot().reels->Front(cell);
        const bool animated = view.Symbol() == Beauty || view.Symbol() == Starfish;
        plainCells += animated ? 0 : 1;
        const Animator* animator = view.face->Find<Animator>();
        EXPECT_TRUE(view.GetNode().Child("Frame").ActiveSelf()) << "cell " << cell;
        EXPECT_EQ(animator && animator->IsIn("Win"), animated) << "cell " << cell << ", symbol " << view.Symbol();
    }
    EXPECT_GT(plainCells, 0);
    PlayOut();
    ASSERT_TRUE(Slot().ShowsLineMark(1)) << "the lights stay until the next spin";
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    for (int line = 1; line <= std::ssize(kLines); ++line) {
        EXPECT_FALSE(Slot().ShowsLineMark(line)) << line;
    }
    PlayOut();
}

// A confirmed purchase holds the bet level and waits for the spin button; it is charged once, on the spin that
// buys, and the level is free again once the series is settled.
TEST_F(SunnyShoreRound, APurchaseWaitsForTheSpinButton) {
    Server().Deal(Server().account("player01"), "buy");
    const int dealt = RoundsDealt();
    const double balance = *ServerBalance();
    const double price = Slot().IndepGameManager->Price();
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(3);
    EXPECT_EQ(RoundsDealt(), dealt) << "nothing is spun until the player asks";
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_EQ(Round().SCWild_X, 1);
    EXPECT_TRUE(Slot().IsBoughtSeries);
    EXPECT_FALSE(BuyButtonShown()) << "the bought series' mark stands in its place";
    EXPECT_TRUE(Slot().buyGameInFreeGameUI->ActiveInHierarchy());
    EXPECT_TRUE(Slot().indepTransitional->ActiveInHierarchy()) << "the shine comes with the confirmation";

    Stake();
    EXPECT_EQ(Round().IndepGameMode, 1);
    PlayUntil("the start banner", [] { return Slot().banner->IsOpen(); });
    EXPECT_TRUE(CountersShown()) << "a bought series' counters come with its banner";
    EXPECT_FALSE(StarfishPaysShown());
    PlayUntil("the first free spin", [] { return IsFreeSpin(); });
    EXPECT_EQ(Round().SCWild_X, 1);
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_EQ(SettlementBoard(), FindSprite("BuyBannerPanel")) << "a bought series is settled on its own board";
    EXPECT_TRUE(Slot().indepTransitional->ActiveInHierarchy()) << "through the series";
    PlayOut();
    EXPECT_FALSE(Slot().indepTransitional->ActiveInHierarchy()) << "and gone once it is settled";
    EXPECT_EQ(Round().SCWild_X, 0);
    EXPECT_FALSE(Slot().IsBoughtSeries);
    EXPECT_TRUE(BuyButtonShown());
    EXPECT_FALSE(Slot().buyGameInFreeGameUI->ActiveInHierarchy());
    EXPECT_NEAR(*ServerBalance(), balance - price + Slot().freeGame.bonusWin, 0.005) << "the price is paid once";
    ExpectCreditSettled();
}

// A series may be bought as the last one's celebration starts: the purchase puts the celebration out, waits for the
// spin button and buys.
TEST_F(SunnyShoreRound, ANewSeriesMayBeBoughtAsTheLastOneIsCelebrated) {
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().IndepGameManager->CanBuy()) << "not while the board is up";
    WaitUntil("the celebration", [] { return !CountersShown(); });
    const double celebrated = Time::Now();
    Server().Deal(Server().account("player01"), "buy");
    Tap("BuyButton");
    ASSERT_TRUE(Slot().IndepGameManager->IsOpen());
    EXPECT_LT(Time::Now() - celebrated, 0.5) << "the button is open from the celebration's start";
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    Tap("BuyConfirm");
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_EQ(Round().SCWild_X, 1);
    WaitUntil("the next spin to be open", [] { return Slot().IsAtRest(); });
    EXPECT_TRUE(Slot().IsBoughtSeries) << "the purchase stands through the end of the settlement";
    EXPECT_TRUE(Slot().indepTransitional->ActiveInHierarchy());
    Stake();
    EXPECT_EQ(Round().IndepGameMode, 1);
    PlayOut();
    EXPECT_FALSE(Slot().IsBoughtSeries);
    ExpectCreditSettled();
}

// A seat taken inside a bought series puts the series' mark in the buy button's place, and keeps the usual shore
// without the shine round the reels, which come with a purchase's confirmation alone.
TEST_F(SunnyShoreRound, ASeatTakenInsideABoughtSeriesShowsItsMarkAlone) {
    const auto boughtShore = [] { return Scenes::Current().FindDescendant("BoughtScenery")->alpha; };
    Server().Deal(Server().account("player01"), "buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(1);
    EXPECT_GT(boughtShore(), 0);
    EXPECT_TRUE(Slot().indepTransitional->ActiveInHierarchy());
    Stake();
    PlayUntil("the first free spin", [] { return IsFreeSpin(); });
    KillClient();
    SignIn();
    TakeSeat("SunnyShore");
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    Wait(1);
    EXPECT_TRUE(Slot().IsBoughtSeries);
    EXPECT_TRUE(Slot().buyGameInFreeGameUI->ActiveInHierarchy());
    EXPECT_FALSE(BuyButtonShown());
    EXPECT_FALSE(Slot().indepTransitional->ActiveInHierarchy());
    EXPECT_EQ(boughtShore(), 0);
    PlayOut();
    EXPECT_FALSE(Slot().IsBoughtSeries);
    EXPECT_TRUE(BuyButtonShown());
    ExpectCreditSettled();
}

// Every spin request of a bought series goes out in buy mode with the price, its free spins too; the spin after the
// series' settlement is an ordinary one again.
TEST_F(SunnyShoreRound, EverySpinOfABoughtSeriesAsksInBuyMode) {
    const std::size_t before = Server().requests().size();
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    Server().Deal(Server().account("player01"), "buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Stake();
    PlayOut();
    Deal("lose");
    Stake();
    PlayOut();
    std::vector<std::pair<int, double>> bets;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) {
            bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
        }
    }
    ASSERT_GE(bets.size(), 3u) << "the buying spin, its free spins and the spin after";
    for (std::size_t k = 0; k + 1 < bets.size(); ++k) {
        EXPECT_EQ(bets[k].first, 1) << "request " << k;
        EXPECT_NEAR(bets[k].second, price, 1e-9) << "request " << k;
    }
    EXPECT_EQ(bets.back(), std::make_pair(0, 0.0)) << "the spin after the series";
    ExpectCreditSettled();
}

// A credit that falls below the price while the dialog is open still lets the confirm buy: the purchase is armed with
// its look and the bet lock, the spin it meets goes out as a plain one, and the next spin the credit covers buys.
TEST_F(SunnyShoreRound, APurchaseConfirmedShortStaysArmedThroughAPlainSpin) {
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    Tap("BuyButton");
    ASSERT_TRUE(Slot().IndepGameManager->IsOpen());
    MainUser().SetCurCredit(price - 1);
    SoundPlays plays;
    Tap("BuyConfirm");
    EXPECT_FALSE(Slot().IndepGameManager->IsOpen());
    EXPECT_EQ(plays.Of(SunnyShore_Sound::PB_BuySpin), 1);
    EXPECT_EQ(plays.Of(SunnyShore_Sound::PB_reelstop), 0) << "no cancel";
    EXPECT_TRUE(Slot().IsBuySpin());
    EXPECT_TRUE(Slot().IsBoughtSeries);
    EXPECT_EQ(Round().SCWild_X, 1) << "the bet buttons lock";

    const auto bets = [this](std::size_t from) {
        std::vector<std::pair<int, double>> found;
        for (std::size_t k = from; k < Server().requests().size(); ++k) {
            const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
            if (request && request->betInfo) {
                found.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
            }
        }
        return found;
    };
    std::size_t before = Server().requests().size();
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_EQ(bets(before), (std::vector<std::pair<int, double>>{{0, 0.0}})) << "the short spin is a plain one";
    EXPECT_TRUE(Slot().IsBuySpin()) << "the purchase waits";
    EXPECT_TRUE(Slot().IsBoughtSeries);
    EXPECT_FALSE(BuyButtonShown());

    before = Server().requests().size();
    MainUser().SetCurCredit(price * 2);
    Server().Deal(Server().account("player01"), "buy");
    Stake();
    PlayOut();
    const auto bought = bets(before);
    ASSERT_FALSE(bought.empty());
    EXPECT_EQ(bought.front().first, 1) << "the spin the credit covers buys";
    EXPECT_NEAR(bought.front().second, price, 1e-9);
    EXPECT_FALSE(Slot().IsBoughtSeries) << "settled";
}

// The settlement of a bought series presses the spin button of the auto play that spun it, which ends auto play as
// the series is celebrated; after an earned series auto play goes on.
TEST_F(SunnyShoreRound, TheSettlementOfABoughtSeriesEndsTheAutoPlayThatSpunIt) {
    const auto settleInAutoPlay = [this](bool bought) {
        if (bought) {
            Server().Deal(Server().account("player01"), "buy");
            Tap("BuyButton");
            Tap("BuyConfirm");
        } else {
            Deal("free-games");
        }
        Tap("AutoButton");
        Tap("SpinButton");
        PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
        EXPECT_EQ(Slot().mBetController->NowMode, BetButtonMode::AutoStop);
        Wait(5 + 1 + 1 + 1 + 1);
    };
    settleInAutoPlay(true);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>()) << "no spin goes out by itself";
    PlayOut();

    settleInAutoPlay(false);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    EXPECT_FALSE(Slot()._S->Is<Slot_State_Reset>()) << "auto play spins on";
    Tap("SpinButton");
    PlayOut();
}

// Auto play leaves the buy button open between its spins; buying ends auto play.
TEST_F(SunnyShoreRound, BuyingIsOpenBetweenTheSpinsOfAutoPlay) {
    for (int round = 0; round < 3; ++round) {
        Deal("lose");
    }
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("a spin's end in auto play", [] { return Slot().CanBuyGame(); });
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    EXPECT_TRUE(Slot().IndepGameManager->CanBuy());
    Slot().IndepGameManager->Open();
    EXPECT_TRUE(Slot().IndepGameManager->IsOpen());
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    Tap("BuyCancel");
    PlayOut();
}

// The buy button's price keeps its height and is squeezed across at five characters and more, within the same width.
TEST_F(SunnyShoreRound, TheBuyButtonsPriceIsSqueezedFromFiveCharacters) {
    struct Case {
        double price;
        std::string text;
        float width;
    };
    const Case cases[] = {{12500, "12500", 0.8f},
                          {1500, "1500", 1},
                          {99999.5, "99999.5", 0.65f},
                          {123456, "123.456k", 0.65f},
                          {1.2e6, "1200k", 0.8f}};
    const Node& price = *Scenes::FindNode("BuyPrice", true);
    const float box = price.size.x * price.scale.x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MainUser().TotalBet = c.price / Room().IndepGameBetMulti;
        Wait(0.1);
        ASSERT_EQ(TextOf("BuyPrice"), c.text);
        EXPECT_FLOAT_EQ(price.scale.x, c.width);
        EXPECT_FLOAT_EQ(price.scale.y, 1);
        EXPECT_NEAR(price.size.x * price.scale.x, box, 0.01) << "the box keeps its width";
    }
}

// Without the server the game draws its own boards, plays them and pays itself, without taking the bet.
TEST_F(SunnyShoreRound, OfflineItDrawsItsOwnBoardsAndPaysItself) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    for (int round = 0; round < 5; ++round) {
        const double credit = MainUser().CurCredit();
        Play();
        EXPECT_EQ(RoundsDealt(), dealt);
        EXPECT_EQ(std::ssize(Slot().reels->mResult), kGrid.CellCount());
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
        EXPECT_GE(MainUser().CurCredit(), credit + Slot().LocalWin() - 1e-6) << "free spins may have paid too";
    }
}

TEST_F(SunnyShoreRound, TestBoardsHoldOneStarfishAReelAndAtMostThreeWildsBeforeIt) {
    for (int draw = 0; draw < 2000; ++draw) {
        const Board board = SetResult();
        ASSERT_EQ(std::ssize(board), kGrid.CellCount());
        for (int reel = 0; reel < kGrid.Reels(); ++reel) {
            int starfish = 0;
            int wildsBefore = 0;
            for (int row = 0; row < kGrid.MaxRows(); ++row) {
                const int symbol = board[reel * kGrid.MaxRows() + row];
                ASSERT_GE(symbol, Cherry);
                ASSERT_LE(symbol, Starfish);
                starfish += symbol == Starfish;
                wildsBefore += symbol == Beauty && starfish == 0;
            }
            ASSERT_LE(starfish, 1);
            ASSERT_LE(wildsBefore, 3);
        }
    }
}

}  // namespace
}  // namespace gh::sunny_shore
