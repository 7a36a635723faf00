#include <set>

#include "base/Strings.h"
#include "core/TestLog.h"
#include "engine/Scenes.h"
#include "games/slots/TileTriumph/Manager.h"
#include "games/slots/TileTriumph/Rules.h"
#include "games/slots/TileTriumph/Sounds.h"
#include "slot/SlotStates.h"
#include "slot/TestDraws.h"
#include "slot/kit/SingleBetGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"
#include "tools/TestPanels.h"

namespace gh::tile_triumph {
namespace {

// Runs once, on the first frame of the scene it is added to.
class OnFirstFrame : public Component {
public:
    explicit OnFirstFrame(std::function<void()> run) : run_(std::move(run)) {}
    void OnFrame() override {
        if (run_) std::exchange(run_, nullptr)();
    }

private:
    std::function<void()> run_;
};

class TileTriumphRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("TileTriumph");
    }

    double& Balance() { return Server().account().balance; }
};

// A purchase that the credit no longer covers by the time its spin would go out is played as an ordinary spin at the
// bet: the price comes back to the shown credit, nothing is bought, and the server charges the bet alone.
TEST_F(TileTriumphRound, APurchaseThatLapsesGoesOutAsAnOrdinarySpin) {
    const double bet = MainUser().TotalBet;
    Deal("lose");
    Play();
    Deal("lose");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Balance() = 10 * bet;
    MainUser().SetCurCredit(10 * bet);
    WaitUntil("the spin", [&] { return Game().PaidRounds() == 2; }, 4);
    EXPECT_FALSE(Scenes::Find<TileTriumph_QvGM>()->IsBuySpin());
    PlayOut();
    EXPECT_NEAR(Balance(), 9 * bet, 1e-9) << "charged as an ordinary spin";
    EXPECT_TRUE(Game().IsAtRest());
    EXPECT_NEAR(MainUser().ArtCredit(), 9 * bet, 1e-9);
}

// Without an extra bet of its own, the game leaves the testers' extra-bet draw alone and draws for the purchase only.
TEST_F(TileTriumphRound, TheTestersDrawsLeaveTheExtraBetAlone) {
    ExtraBetTestEnable(true);
    ExtraBetTest::Instance()->chance = {.on = true, .percent = 100};
    Deal("lose");
    Stake();
    PlayOut();
    EXPECT_FALSE(UserInterfaceInfo().IsExtraBet);
    ExpectCreditSettled();
}

// Three scatters win twelve free spins, which then play by themselves.
TEST_F(TileTriumphRound, ThreeScattersWinTwelveFreeSpins) {
    Deal("free-games");
    Stake();
    WaitUntil("the free game", [] { return Round().FreeGameRound >= 1; });
    EXPECT_EQ(Round().FreeGameRoundTotal, kFreeSpins);
    EXPECT_EQ(Game().PaidRounds(), 1);
    PlayOut();
    ExpectCreditSettled();
}

// Auto play whose last round wins the free game stands through the free spins, and ends once the free game is over.
TEST_F(TileTriumphRound, AutoPlayThatRunsOutOnTheTriggerStandsThroughTheFreeGame) {
    Deal("free-games");
    Stake();
    // As its last counted round has been taken.
    UserInterfaceInfo().Auto = true;
    UserInterfaceInfo().AutoTime = 0;
    WaitUntil("the free game", [] { return Round().FreeGameRound >= 1; }, 60);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto()) << "at the first free spin";
    WaitUntil("the last free spin", [] { return Round().FreeGameRound >= kFreeSpins - 1; }, 120);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto()) << "through the free spins";
    PlayOut();
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto()) << "after the free game";
    ExpectCreditSettled();
}

// The developers' log on screen starts each round empty.
TEST_F(TileTriumphRound, EachRoundStartsOnAnEmptyTestLog) {
    TestLog::TestLogEnable(true);
    TestLog::ShowText("before the round");
    Deal("lose");
    Stake();
    WaitUntil("the roll", [] { return Scenes::Find<TileTriumph_QvGM>()->_S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(TestLog::InfoText().find("before the round"), std::string::npos);
    PlayOut();
    TestLog::TestLogEnable(false);
}

// Each winning tile of a step throws up its coins as the step pays.
TEST_F(TileTriumphRound, EachWinningTileThrowsUpCoins) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("step");
    Stake();
    WaitUntil("the coins", [&] { return game.bursts->ChildCount() > 0; });
    ASSERT_FALSE(game.steps.empty());
    const tile_cascade::Step& step = game.steps.front();
    ASSERT_EQ(game.bursts->ChildCount(), std::ssize(step.winners));
    for (int k = 0; k < std::ssize(step.winners); ++k) {
        EXPECT_EQ(game.bursts->Child(k).position.XY(), game.reels->CellPosition(step.winners[k]));
    }
    PlayOut();
    EXPECT_EQ(game.bursts->ChildCount(), 0) << "the bursts are gone";
}

// The buy button shows the price in the base game, marks a purchase until its free spins begin, then counts them down,
// with a look of its own for the last, and shows the price again once the free game is over.
TEST_F(TileTriumphRound, TheBuyButtonMarksAPurchaseAndCountsTheFreeSpins) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    const auto caption = [this] { return TextOf("BuyCaption"); };
    const auto shown = [](const char* name) { return Scenes::FindNode(name, true)->ActiveInHierarchy(); };
    EXPECT_TRUE(shown("BuyPrice"));
    EXPECT_FALSE(shown("BuySpins"));
    const std::string buy = caption();
    Tap("BuyButton");
    Tap("BuyConfirm");
    WaitUntil("the mark", [&] { return caption() != buy; });
    EXPECT_FALSE(shown("BuyPrice"));
    EXPECT_FALSE(shown("BuySpins"));
    const std::string bought = caption();
    std::set<int> counted;
    bool lastSpinShown = false;
    PlayUntil("the free game's end", [&] {
        if (game.freeGame.bonusTime && shown("BuySpins")) {
            EXPECT_EQ(TextOf("BuySpins"), std::to_string(game.freeGame.spins));
            counted.insert(game.freeGame.spins);
        }
        lastSpinShown = lastSpinShown || (game.freeGame.bonusTime && !shown("BuySpins") && caption() != bought);
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    EXPECT_GE(counted.size(), 2u) << "the count goes down";
    EXPECT_TRUE(lastSpinShown);
    EXPECT_EQ(caption(), buy);
    EXPECT_TRUE(shown("BuyPrice"));
    ExpectCreditSettled();
}

// The shade over the board lifts as a step's coins come, while its winning tiles are still lit.
TEST_F(TileTriumphRound, TheShadeLiftsAsTheCoinsCome) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    const ReelSet& reels = *game.reels;
    const auto shaded = [&] {
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            if (reels.Front(cell).icon->GetNode().color != kWhite) return true;
        }
        return false;
    };
    Deal("step");
    Stake();
    WaitUntil("the winning tiles", [&] { return !game.winShow->Lit().empty(); });
    EXPECT_TRUE(shaded());
    WaitUntil("the coins", [&] { return game.bursts->ChildCount() > 0; });
    EXPECT_FALSE(game.winShow->Lit().empty()) << "the winners are still lit";
    EXPECT_FALSE(shaded());
    PlayOut();
}

// A step's win counts up in single precision: every figure in passing is one a float holds, and the last is the win
// itself, 0.3 exactly too. The shown win and credit rise with it.
TEST_F(TileTriumphRound, TheStepsWinCountsUpInSinglePrecisionAndEndsOnTheWin) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    WaitUntil("rest", [&] { return game.IsAtRest(); });
    for (const double amount : {1'234'567.89, 0.3}) {
        MainUser().SetArtWinCredit(0);
        const double credit = MainUser().ArtCredit();
        game.stepScore->Count(amount);
        int passing = 0;
        for (double shown = 0; shown < amount * 0.999; shown = MainUser().ArtWinCredit()) {
            Wait(0.05);
            const double now = MainUser().ArtWinCredit();
            if (now > 0 && now < amount * 0.999) {
                ++passing;
                EXPECT_EQ(now, static_cast<double>(static_cast<float>(now))) << "a figure in passing: " << now;
                EXPECT_NEAR(MainUser().ArtCredit() - credit, now, 1e-3);  // the credit keeps three decimals
            }
        }
        EXPECT_GT(passing, 3) << amount;
        EXPECT_NEAR(MainUser().ArtWinCredit(), amount, 1e-9) << amount;
        EXPECT_NEAR(MainUser().ArtCredit(), credit + amount, 1e-3) << amount;
        game.stepScore->ScoreEnd();
    }
}

// The buy button greys its picture and words, not its price, while it can't be bought; a spin only locks it, in its
// full colour.
TEST_F(TileTriumphRound, TheBuyButtonGreysOnlyWhileItCantBeBought) {
    Node& button = Scenes::Find<TileTriumph_QvGM>()->buyPanel->button->GetNode();
    const auto tints = [&] {
        return std::vector<Color>{button.color, button.Child("BuyCaption").color, button.Child("BuyPrice").color};
    };
    Deal("lose");
    Stake();
    WaitUntil("the spin", [this] { return !Game().IsAtRest(); });
    Frame();
    EXPECT_FALSE(button.Get<Button>().interactable);
    EXPECT_EQ(tints(), std::vector<Color>(3, kWhite));
    PlayOut();
    Room().IndepGameBetMulti = 1'000'000;
    Frame();
    EXPECT_FALSE(button.Get<Button>().interactable);
    EXPECT_EQ(tints(), (std::vector<Color>{Gray(0.5f), Gray(0.5f), kWhite}));
    Room().IndepGameBetMulti = 50;
    Frame();
    EXPECT_TRUE(button.Get<Button>().interactable);
    EXPECT_EQ(tints(), std::vector<Color>(3, kWhite));
}

// A confirm clicks as a cancel does; the dialog stays up under the first fifth of the fireworks, and the bought spin
// goes out as they end.
TEST_F(TileTriumphRound, TheBuyDialogStaysUnderTheFirstOfTheFireworks) {
    const auto dialogUp = [] { return Scenes::Find<TileTriumph_QvGM>()->buyPanel->IsOpen(); };
    Deal("lose");
    Play();
    const int paid = Game().PaidRounds();
    Tap("BuyButton");
    SoundPlays plays;
    Tap("BuyConfirm");
    EXPECT_EQ(plays.Of(TileTriumph_Sound::TT_snd_click_buyPanel), 1);
    EXPECT_EQ(plays.Of(TileTriumph_Sound::TT_snd_buy_indepgame), 1);
    Wait(0.2);
    EXPECT_TRUE(dialogUp());
    Wait(0.1);
    EXPECT_FALSE(dialogUp());
    EXPECT_FALSE(Flags().準備完成) << "no spin of the player's own meanwhile";
    EXPECT_EQ(Game().PaidRounds(), paid);
    PlayUntil("the bought game's end", [this] { return !Round().FreeGameAction && Game().IsAtRest(); });
    EXPECT_EQ(Game().PaidRounds(), paid + 1);
    ExpectCreditSettled();
}

// The buy button writes a price of seven characters or more at 60 %.
TEST_F(TileTriumphRound, TheBuyButtonWritesALongPriceSmaller) {
    const Node& price = Scenes::Find<TileTriumph_QvGM>()->buyPanel->button->GetNode().Child("BuyPrice");
    const float usual = price.scale.x;
    Room().IndepGameBetMulti = 10'000;
    Frame();
    ASSERT_GE(DecodeUtf8(TextOf("BuyPrice")).size(), 7u);
    EXPECT_FLOAT_EQ(price.scale.x, usual * 0.6f);
    Room().IndepGameBetMulti = 50;
    Frame();
    ASSERT_LT(DecodeUtf8(TextOf("BuyPrice")).size(), 7u);
    EXPECT_FLOAT_EQ(price.scale.x, usual);
}

// The ladder shows its lit multiplier alone; each newly lit one comes in as its step has won.
TEST_F(TileTriumphRound, TheLadderShowsItsLitMultiplierAlone) {
    const Node& ladder = Scenes::Find<TileTriumph_QvGM>()->ladder->GetNode();
    const auto shown = [&] {
        std::vector<std::string> rungs;
        for (const Node* rung : ladder.Children()) {
            if (rung->ActiveSelf()) rungs.push_back(rung->name);
        }
        return rungs;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"Rung0"});
    Deal("long-cascade");
    Stake();
    WaitUntil("the ladder to climb", [&] { return ladder.Find<tile_cascade::MultiplierLadder>()->Level() > 0; });
    EXPECT_EQ(shown(), std::vector<std::string>{"Rung1"});
    EXPECT_LT(ladder.Child("Rung1").scale.x, 0.5f) << "it comes in";
    Wait(0.6);
    EXPECT_GT(ladder.Child("Rung1").scale.x, 1);
    PlayOut();
}

// Every reel sounds as it lands at the two slowest levels; at the faster ones, or once the player has stopped the
// spin short, only the last does. A scatter's own sound comes besides. The spin's own sound comes twice every time.
TEST_F(TileTriumphRound, TheReelsSoundAsTheyLandByTheSpeedLevel) {
    using enum TileTriumph_Sound;
    struct Case {
        int level;
        bool quickStop;
        int stops;
    };
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    const ReelSet& reels = *game.reels;
    for (const Case& test :
         {Case{0, false, 5}, Case{1, false, 5}, Case{2, false, 1}, Case{3, false, 1}, Case{0, true, 1}}) {
        SCOPED_TRACE(testing::Message() << "level " << test.level << (test.quickStop ? ", quick stop" : ""));
        UserInterfaceInfo().QuickSpeedLevel = test.level;
        Deal("lose");
        SoundPlays plays;
        Stake();
        WaitUntil("the spin", [&] { return reels.ReelAt(4).IsSpinning(); });
        if (test.quickStop) game.QuickResult();
        WaitUntil("the reels to rest", [&] { return reels.AtRest(); });
        EXPECT_EQ(plays.Of(TT_snd_reel_stop5_Middle), test.stops);
        EXPECT_EQ(plays.Of(TT_snd_reel_spin), 2) << "as the spin starts, and as the reels set off toward the result";
        int scatterReels = 0;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            scatterReels +=
                std::ranges::any_of(reels.CellsOf(reel), [&](int cell) { return reels.mResult.at(cell) == kScatter; });
        }
        int appeared = 0;
        for (auto sound : {TT_snd_scatter_appear_1, TT_snd_scatter_appear_2, TT_snd_scatter_appear_3,
                           TT_snd_scatter_appear_4, TT_snd_scatter_appear_5}) {
            appeared += plays.Of(sound);
        }
        EXPECT_EQ(appeared, scatterReels);
        PlayOut();
    }
    UserInterfaceInfo().QuickSpeedLevel = 0;
}

// At the fastest level the first reel runs no tiles of its own: its last board goes on down, sharp, the tile that
// waited above it right behind, and the new board behind that. At the other levels it runs as every reel does.
TEST_F(TileTriumphRound, AtTheFastestLevelTheFirstReelsLastBoardRunsOnAheadOfTheNewOne) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    const Reel& first = game.reels->ReelAt(0);
    for (const int level : {3, 0}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        UserInterfaceInfo().QuickSpeedLevel = level;
        std::vector<int> last;
        for (int row = 0; row < first.Rows(); ++row) {
            last.push_back(first.Cell(row).Symbol());
        }
        const int above = game.columns->Waiting(0, 0).Symbol();
        Deal("lose");
        Stake();
        WaitUntil("the first reel to move", [&] { return first.IsSpinning() && first.IsToldToStop(); });
        Wait(0.02);
        // Pictures come in one after another above the old cells; those from -4 to -1 stand in the old cells' places.
        const auto picture = [&](int number) { return first.PasserAt(Wrap(number, first.PasserCount())).sprite; };
        const bool carried = picture(0) == SymbolSprite(above) &&
                             std::ranges::all_of(std::views::iota(0, first.Rows()),
                                                 [&](int row) { return picture(-1 - row) == SymbolSprite(last[row]); });
        EXPECT_EQ(carried, level == 3);
        PlayOut();
    }
    UserInterfaceInfo().QuickSpeedLevel = 0;
}

// A reel that lands with two scatters plays the landing of the upper one alone, and sounds one scatter.
TEST_F(TileTriumphRound, AReelLandsItsFirstScatterAlone) {
    using enum TileTriumph_Sound;
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    const ReelSet& reels = *game.reels;
    Deal("stacked-scatters");
    SoundPlays plays;
    Stake();
    WaitUntil("the spin", [&] { return reels.ReelAt(0).IsSpinning(); });
    WaitUntil("the first reel to rest", [&] { return !reels.ReelAt(0).IsSpinning(); });
    ASSERT_EQ(reels.mResult.at(0), kScatter);
    ASSERT_EQ(reels.mResult.at(1), kScatter);
    const auto landing = [&](int cell) {
        const Animator* moves = reels.Cell(cell).face->Find<Animator>();
        return moves != nullptr && moves->IsIn("Land");
    };
    EXPECT_TRUE(landing(0));
    EXPECT_FALSE(landing(1));
    EXPECT_EQ(plays.Of(TT_snd_scatter_appear_1), 1);
    EXPECT_EQ(plays.Of(TT_snd_scatter_appear_2), 0);
    PlayOut();
}

// A free game taken up again opens on a board drawn afresh, as every scene does, and goes on from the server's total
// of its free spins: the win of the spin that won it is no longer known, neither in the shown win as the seat is taken
// nor after the next free spin.
TEST_F(TileTriumphRound, AResumedFreeGameOpensOnADrawnBoardAndShowsTheFreeSpinsTotalAlone) {
    Deal("free-games-paid");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    ASSERT_GT(Round().FeatureWin, 0) << "the spin that won the free game paid";
    KillClient();
    SignIn();
    // The board that the scene opens on, and the seat's last one.
    Board opening, last;
    const Object watch;
    Scenes::Loaded().Once(watch, [&] {
        Scenes::Current().Add<OnFirstFrame>([&] {
            const Board cells = SymbolsOf(Round().SlotInfo);
            if (std::ssize(cells) >= kTiles.CellsPerStep())
                last.assign(cells.end() - kTiles.CellsPerStep(), cells.end());
            if (const auto* game = Scenes::Find<TileTriumph_QvGM>()) opening = game->reels->mResult;
        });
    });
    TakeSeat("TileTriumph");
    ASSERT_TRUE(Scenes::Find<TileTriumph_QvGM>()->freeGame.bonusTime) << "the free game taken up";
    EXPECT_DOUBLE_EQ(MainUser().ArtWinCredit(), Round().FreeGameTotalWin);
    ASSERT_EQ(std::ssize(opening), kTiles.CellsPerStep());
    ASSERT_EQ(std::ssize(last), kTiles.CellsPerStep());
    EXPECT_NE(opening, last) << "the scene opens on a board drawn afresh";
    double over = 0;
    PlayUntil("the fourth free spin", [&] {
        over = std::max(over, MainUser().ArtWinCredit() - Round().FreeGameTotalWin);
        return Round().FreeGameRound == 4;
    });
    EXPECT_LT(over, 1e-9) << "the shown win never reaches beyond the free spins' total";
    PlayOut();
    ExpectCreditSettled();
}

// One draw in a thousand decides a running tile: below 30 a scatter, below 100 a gold tile on the middle reels; so
// scatters take their 3 % from the gold tiles' 10 %, and the outer reels show plain tiles besides the scatters.
TEST_F(TileTriumphRound, RunningTilesShareOneDrawBetweenScattersAndGold) {
    constexpr int kDraws = 40000;
    const ReelSet& reels = *Scenes::Find<TileTriumph_QvGM>()->reels;
    for (const int reel : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "reel " << reel);
        int scatters = 0, golds = 0, others = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const int tile = reels.spinSymbol(reel);
            const bool plain = tile >= 1 && tile <= kTiles.plainTiles;
            const bool gold = tile > kScatter && tile <= kScatter + kTiles.plainTiles;
            scatters += tile == kScatter;
            golds += gold;
            others += !plain && !gold && tile != kScatter;
        }
        const bool middle = reel > 0 && reel < 4;
        EXPECT_NEAR(scatters / double(kDraws), 0.03, 0.006);
        EXPECT_NEAR(golds / double(kDraws), middle ? 0.07 : 0, 0.008);
        EXPECT_EQ(others, 0) << "no wild and no empty tile runs";
    }
}

// Beside a scatter a running tile is drawn as a filler is, with one draw and no scatter: a tenth of them gold on the
// middle reels, none on the outer ones.
TEST_F(TileTriumphRound, RunningTilesBesideAScatterDrawNoOtherAndTheirWholeGoldShare) {
    constexpr int kDraws = 40000;
    ReelSet& reels = *Scenes::Find<TileTriumph_QvGM>()->reels;
    Board board(kTiles.grid.CellCount(), 1);
    for (int reel = 0; reel < reels.ReelCount(); ++reel) {
        board.at(reels.CellsOf(reel).back()) = kScatter;
    }
    reels.Show(board);
    for (const int reel : {0, 2, 4}) {
        SCOPED_TRACE(testing::Message() << "reel " << reel);
        int scatters = 0, golds = 0;
        for (int draw = 0; draw < kDraws; ++draw) {
            const int tile = reels.spinPasser(reel, 0);
            scatters += tile == kScatter;
            golds += tile > kScatter && tile <= kScatter + kTiles.plainTiles;
        }
        EXPECT_EQ(scatters, 0);
        EXPECT_NEAR(golds / double(kDraws), reel == 2 ? 0.10 : 0, 0.008);
    }
}

// The scene opens on a board drawn from the two tiles nearest above each reel down: the reel's one scatter may be
// among them, and then none of its rows shows one.
TEST_F(TileTriumphRound, TheOpeningBoardIsDrawnWithTheTwoTilesAboveIt) {
    constexpr int kMostEntries = 60;
    bool scatterAbove = false;
    for (int entry = 0; entry < kMostEntries && !scatterAbove; ++entry) {
        if (entry > 0) {
            Leave();
            Enter("TileTriumph");
        }
        const TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
        for (int reel = 0; reel < game.reels->ReelCount(); ++reel) {
            int scatters = 0;
            for (const int place : {0, 1}) {
                const bool scatter = game.columns->Waiting(reel, place).Symbol() == kScatter;
                scatterAbove = scatterAbove || scatter;
                scatters += scatter;
            }
            EXPECT_FALSE(game.columns->Waiting(reel, 2).Symbol() == kScatter) << "a filler above them";
            for (const int cell : game.reels->CellsOf(reel)) {
                scatters += game.reels->mResult.at(cell) == kScatter;
            }
            EXPECT_LE(scatters, 1) << "reel " << reel;
        }
    }
    EXPECT_TRUE(scatterAbove);
}

// A free game that was won closes on the free spins' total, without the win of the spin that won it, and nothing
// beside it; the base game's song comes in as soon as the sweep has taken the free game's dressing away. As the free
// game was won, the base game's song played on through the scatters' hit and stopped with the intro.
TEST_F(TileTriumphRound, TheFreeGameClosesOnItsWholeTotalAndTheSongReturnsAfterTheSweep) {
    using enum TileTriumph_Song;
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("free-games");
    {
        using enum TileTriumph_Sound;
        SoundPlays hit;
        Stake();
        WaitUntil("the scatters' hit", [&hit] { return hit.Of(TT_snd_scatter_trriger) > 0; }, kRoundTimeout);
        const double struck = Time::Now();
        WaitUntil("the song's end", [&hit] { return hit.Of(TT_bgm_none) > 0; });
        EXPECT_NEAR(Time::Now() - struck, 1.2, 0.1);
        EXPECT_EQ(hit.Of(TT_snd_bonus_intro), 1);
    }
    WaitUntil("the free game", [] { return Round().FreeGameRound >= 1; });
    std::string settled, expected;
    bool noted = false;
    double sweptAt = -1, songAt = -1;
    SoundPlays plays;
    PlayUntil("the free game's end", [&] {
        if (!Round().FreeGameAction && game.banner->Headline() && settled.empty()) {
            settled = game.banner->Headline()->GetText();
            expected = ScoreText(Round().FreeGameTotalWin);
            noted = Scenes::FindNode("BannerNote") != nullptr;
        }
        if (!settled.empty() && sweptAt < 0 && game.sweep->ActiveSelf()) sweptAt = -2;
        if (sweptAt == -2 && !game.sweep->ActiveSelf()) sweptAt = Time::Now();
        if (songAt < 0 && plays.Of(TT_bgm_normal) > 0) songAt = Time::Now();
        return !Round().FreeGameAction && Game().IsAtRest();
    });
    EXPECT_EQ(settled, expected);
    EXPECT_GT(game.freeGame.FeatureWin, 0) << "the deal's trigger spin wins";
    EXPECT_FALSE(noted);
    ASSERT_GT(sweptAt, 0);
    EXPECT_NEAR(songAt, sweptAt, 0.1);
    ExpectCreditSettled();
}

// Once the free spins' panel has faded away, the free game's song comes in, and its first spin half a second later.
TEST_F(TileTriumphRound, TheFreeGamesSongComesHalfASecondBeforeItsFirstSpin) {
    using enum TileTriumph_Song;
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("free-games");
    Stake();
    WaitUntil("the free spins' panel", [&] { return game.banner->IsOpen(); }, kRoundTimeout);
    WaitUntil("its close", [&] { return !game.banner->IsOpen(); });
    const double closed = Time::Now();
    const SoundPlays plays;
    WaitUntil("the song", [&plays] { return plays.Of(TT_bgm_bonus) > 0; });
    const double song = Time::Now();
    EXPECT_NEAR(song - closed, 0.3, 0.05);
    WaitUntil("the first free spin", [&] { return game._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(Time::Now() - song, 0.5, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// A retrigger shows the free spins' panel again with the twelve it adds, written as the start writes them; they join
// the count as the panel comes to rest.
TEST_F(TileTriumphRound, ARetriggerAnnouncesItsSpinsOnTheFreeSpinsPanel) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("retrigger");
    Stake();
    std::vector<std::string> panels;
    bool open = false;
    PlayUntil("the retrigger's panel", [&] {
        const Text* headline = game.banner->Headline();
        if (headline && !open) panels.push_back(headline->GetText());
        open = headline != nullptr;
        return Round().FreeGameRound >= 1 && open;
    });
    EXPECT_EQ(panels, (std::vector<std::string>{"12", "12"}));
    EXPECT_EQ(Scenes::FindNode("BannerTitle")->Get<Text>().GetText(), Tr("slot.free_spins").Str());
    // The figure fades in over 2/3 s. The count takes the twelve as the panel has come up, and the panel holds 2 s
    // from then; its figure fades out, and a third of a second later the panel closes.
    const double opened = Time::Now();
    const Node& figure = game.banner->Headline()->GetNode();
    EXPECT_LT(figure.alpha, 0.1);
    const int before = game.freeGame.spins;
    WaitUntil("the count", [&] { return game.freeGame.spins == before + kFreeSpins; });
    EXPECT_NEAR(Time::Now() - opened, 0.4, 0.05);
    EXPECT_NEAR(figure.alpha, 0.6, 0.1);
    WaitUntil("the figure", [&] { return figure.alpha == 1; });
    WaitUntil("the figure's fade", [&] { return figure.alpha < 1; });
    EXPECT_NEAR(Time::Now() - opened, 2.4, 0.05);
    WaitUntil("the panel's close", [&] { return !game.banner->IsOpen(); });
    EXPECT_NEAR(Time::Now() - opened, 2.4 + 1 / 3.0, 0.05);
    PlayOut();
    ExpectCreditSettled();
}

// The panel always writes the twelve a trigger and a retrigger bring, even where the round has added another count.
TEST_F(TileTriumphRound, TheFreeSpinsPanelWritesTwelveWhateverTheRoundAdds) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("retrigger");
    Stake();
    std::vector<std::string> panels;
    bool open = false;
    int seenTotal = 0;
    PlayUntil("the retrigger's panel", [&] {
        // A retrigger whose round adds ten rather than twelve.
        if (game.freeGame.bonusTime && Round().FreeGameRoundTotal > seenTotal && seenTotal > 0) {
            Round().FreeGameRoundTotal = seenTotal + 10;
        }
        if (game.freeGame.bonusTime) seenTotal = std::max(seenTotal, Round().FreeGameRoundTotal);
        const Text* headline = game.banner->Headline();
        if (headline && !open) panels.push_back(headline->GetText());
        open = headline != nullptr;
        return Round().FreeGameRound >= 1 && open;
    });
    EXPECT_EQ(panels, (std::vector<std::string>{"12", "12"}));
}

// The free game's total has its symbol beside it while the display shows money; turning the display to scores takes
// the symbol away and writes the total again in scores.
TEST_F(TileTriumphRound, TheTotalsSymbolAndFigureFollowTheDisplay) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [&] { return !Round().FreeGameAction && game.banner->Headline() != nullptr; });
    const Text& total = *game.banner->Headline();
    ASSERT_FALSE(UserInterfaceInfo().IsRate);
    EXPECT_TRUE(total.GetNode().Child("TotalSymbol").ActiveSelf());
    const std::string inMoney = total.GetText();
    EXPECT_EQ(inMoney, ScoreText(Round().FreeGameTotalWin));
    UserInterfaceInfo().IsRate = true;
    Wait(0.1);
    EXPECT_FALSE(total.GetNode().Child("TotalSymbol").ActiveSelf());
    EXPECT_EQ(total.GetText(), ScoreText(Round().FreeGameTotalWin));
    EXPECT_NE(total.GetText(), inMoney);
    UserInterfaceInfo().IsRate = false;
    PlayOut();
    ExpectCreditSettled();
}

// The free game's total is drawn smaller as it grows wider; past 950 each step is the game's own choice.
TEST(TileTriumphTotal, IsDrawnSmallerAsItGrowsWider) {
    const std::pair<float, float> cases[] = {{300, 0.75f}, {550, 0.75f},  {600, 0.65f}, {650, 0.65f},
                                             {700, 0.55f}, {750, 0.5f},   {751, 0.45f}, {950, 0.45f},
                                             {960, 0.35f}, {1200, 0.35f}, {1201, 0.3f}, {1e6f, 0.05f}};
    for (const auto& [width, scale] : cases) {
        EXPECT_FLOAT_EQ(tile_cascade::TotalScale(width), scale) << width;
    }
}

// As the scatters of a trigger swell the device pulses once for three, twice for four and three times for five; a board
// with more scatters than that does not pulse at all.
TEST(TileTriumphTrigger, PulsesOnlyForThreeToFiveScatters) {
    const std::pair<int, int> cases[] = {{3, 1}, {4, 2}, {5, 3}, {6, 0}, {8, 0}};
    for (const auto& [scatters, pulses] : cases) {
        EXPECT_EQ(tile_cascade::TriggerPulses(TriumphEdition(), scatters), pulses) << scatters;
    }
}

// A bought game's ring comes as its spin starts, not with the purchase's fireworks, stays through the free spins'
// announcement, and goes with the free game.
TEST_F(TileTriumphRound, ABoughtGamesRingComesAsItsSpinStarts) {
    TileTriumph_QvGM& game = *Scenes::Find<TileTriumph_QvGM>();
    Tap("BuyButton");
    Tap("BuyConfirm");
    bool ringedEarly = false, ringsAtTheSpin = false, ringsThroughTheAnnouncement = true;
    PlayUntil("the first free spin", [&] {
        const bool ringing = game.boughtMark->ActiveSelf();
        if (game.fireworks->ActiveSelf()) ringedEarly = ringedEarly || ringing;
        if (game.reels->ReelAt(0).IsSpinning() && !game.freeGame.bonusTime) ringsAtTheSpin = ringsAtTheSpin || ringing;
        if (game.banner->IsOpen()) ringsThroughTheAnnouncement = ringsThroughTheAnnouncement && ringing;
        return Round().FreeGameRound >= 1;
    });
    EXPECT_FALSE(ringedEarly);
    EXPECT_TRUE(ringsAtTheSpin);
    EXPECT_TRUE(ringsThroughTheAnnouncement);
    EXPECT_TRUE(game.boughtMark->ActiveSelf());
    PlayUntil("the free game's end", [this] { return !Round().FreeGameAction && Game().IsAtRest(); });
    EXPECT_FALSE(game.boughtMark->ActiveSelf());
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::tile_triumph
