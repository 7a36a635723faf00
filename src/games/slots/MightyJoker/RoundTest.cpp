#include "core/SceneNames.h"
#include "engine/Scenes.h"
#include "games/history/SnapPager.h"
#include "games/slots/MightyJoker/Manager.h"
#include "games/slots/MightyJoker/Sounds.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::mighty_joker {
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

class MightyJokerRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("MightyJoker");
    }

    long PaidRows() {
        const auto& rows = Server().account().history[GameKind::MightyJoker];
        return std::ranges::count_if(rows, [](const auto& row) { return row.TotalBet > 0; });
    }
};

// Auto play pauses for the free game and does not count the spin that won it; it comes back only after a free game of
// a multiple of ten rounds, with the spins it had left before that spin: ten of them after the one that won.
TEST_F(MightyJokerRound, AutoPlayComesBackOnlyAfterAFreeGameOfTenRounds) {
    struct Case {
        const char* scenario;
        long paid;
    };
    for (const Case& c : {Case{"free-games-10", 11}, Case{"free-games-15", 1}}) {
        SCOPED_TRACE(c.scenario);
        const long before = PaidRows();
        Deal(c.scenario);
        Tap("AutoButton");
        Stake();
        PlayOut();
        EXPECT_EQ(PaidRows() - before, c.paid);
        EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
        ExpectCreditSettled();
    }
    Leave();
}

TEST_F(MightyJokerRound, ABoughtFreeGameChargesItsPriceOnceAndItsRoundsNothing) {
    const double bet = MainUser().TotalBet;
    Deal("buy");  // played through the buy panel
    Play();
    PlayOut();
    ExpectCreditSettled();
    const auto& rows = Server().account().history[GameKind::MightyJoker];
    double staked = 0;
    for (const auto& row : rows) staked += row.TotalBet;
    EXPECT_NEAR(staked, bet * Room().IndepGameBetMulti, 1e-6);
    EXPECT_GT(rows.size(), 2U) << "the free rounds were played";
    Leave();
}

// The price of a bought free game leaves the shown credit as the purchase goes out, before the server's cells are in;
// the round then takes nothing more.
TEST_F(MightyJokerRound, ABoughtFreeGameLowersTheShownCreditAsItIsAskedFor) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    WaitUntil("the button", [&] { return game.indepGameManager->button->interactable; });
    const double shown = MainUser().ArtCredit();
    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    WaitUntil("the request", [] { return Flags().WaitServerLock || Flags().IsOpenGame; });
    ASSERT_TRUE(Flags().WaitServerLock) << "the cells are not in yet";
    EXPECT_NEAR(MainUser().ArtCredit(), shown - price, 1e-6);
    WaitUntil("the round", [&] { return game._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(MainUser().ArtCredit(), shown - price, 1e-6);
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// With two scatters on the screen the cards of a refill are dealt in slowly, reel by reel: each reel's near-win sound
// plays once as it lights, however many of its cells are dealt, and the spin's anticipation voice is not heard again.
TEST_F(MightyJokerRound, ASlowRefillSoundsItsNearWinOncePerReel) {
    const auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("tense-refill");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
    SoundPlays plays;
    PlayOut();
    ASSERT_EQ(game.round.steps.size(), 2U);
    std::set<int> dealt;
    const Cells removed = game.round.steps[0].Removed(game.round.steps[1].before);
    for (int cell : removed) dealt.insert(kGrid.ReelOf(cell));
    ASSERT_GT(removed.size(), dealt.size()) << "a reel is dealt more than one card";
    EXPECT_EQ(plays.Of(MJ_NearWin), std::ssize(dealt));
    EXPECT_EQ(plays.Of(MJ_prewin_voice1_en), 0);
    EXPECT_EQ(plays.Of(MJ_prewin_voice2_en), 1);
    ExpectCreditSettled();
    Leave();
}

// Once two scatters stand on a reel and those before it, the next reel begins its stop only when that reel has landed:
// each anticipation frame comes up after the reel before it has come to rest, and the call is heard once a spin.
TEST_F(MightyJokerRound, AfterTwoScattersEachReelWaitsForTheOneBeforeItToLand) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Object watcher;
    std::vector<std::pair<char, int>> order;  // 'h' a reel's frame came up, 'l' a reel landed
    game.reels->onHold.Subscribe(watcher, [&order](int reel) { order.emplace_back('h', reel); });
    game.reels->onLanded.Subscribe(watcher, [&order](int reel) { order.emplace_back('l', reel); });
    Deal("anticipation");
    SoundPlays plays;
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
    const std::array<int, kReels> upTo = game.round.steps.front().scatters.Axis_Scatter;
    int held = 0;
    for (int reel = 1; reel < kReels; ++reel) {
        if (upTo[reel - 1] < 2) continue;
        SCOPED_TRACE(reel);
        const auto hint = std::ranges::find(order, std::pair{'h', reel});
        const auto before = std::ranges::find(order, std::pair{'l', reel - 1});
        ASSERT_NE(hint, order.end());
        EXPECT_LT(before, hint);
        ++held;
    }
    ASSERT_GT(held, 0) << "the scenario holds a reel";
    EXPECT_EQ(plays.Of(MJ_prewin_voice1_en), 1);
    PlayOut();
    Leave();
}

// The buy button's price reads white, at half strength while a round runs; at rest it stays bright even when the bet
// lies outside the buy limits and the button can't be pressed.
TEST_F(MightyJokerRound, TheBuyPriceDimsWhileARoundRuns) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const Text& price = game.indepGameManager->button->GetNode().Child("BuyPrice").Get<Text>();
    WaitUntil("the button", [&] { return game.indepGameManager->button->interactable; });
    const double limit = std::exchange(Room().IndepMaxRateLimit, MainUser().TotalBet / 2);
    Wait(0.1);
    EXPECT_FALSE(game.indepGameManager->button->interactable);
    EXPECT_EQ(price.style.color, kWhite);
    Room().IndepMaxRateLimit = limit;
    WaitUntil("the button", [&] { return game.indepGameManager->button->interactable; });
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    EXPECT_FALSE(game.indepGameManager->button->interactable);
    EXPECT_EQ(price.style.color, kWhite.WithAlpha(0.5f));
    PlayOut();
    WaitUntil("the button again", [&] { return game.indepGameManager->button->interactable; });
    Wait(0.1);
    EXPECT_EQ(price.style.color, kWhite);
    EXPECT_FALSE(price.style.gradient);
    Leave();
}

// The step's win is written whole as its plate comes up, and the multiplied win takes its place once the badge lands:
// no figure in between is ever shown.
TEST_F(MightyJokerRound, TheStepsWinIsWrittenWholeAndThenMultiplied) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const Node& plate = game.roundWin->GetNode().Child("StepScorePlate");
    const Text& text = plate.Child("StepScoreText").Get<Text>();
    Deal("cascade-2");
    Stake();
    std::set<std::string> seen, written;
    PlayUntil("the round's show", [&] {
        if (game.SingleGameBaseScore > 0) {
            written.insert(ScoreText(game.SingleGameBaseScore));
            written.insert(ScoreText(game.SingleGameScore));
        }
        if (plate.ActiveSelf()) seen.insert(text.GetText());
        return game.IsAtRest();
    });
    ASSERT_GE(game.round.steps.size(), 3U);
    ASSERT_GT(written.size(), 2U) << "a step is multiplied";
    EXPECT_THAT(seen, testing::IsSubsetOf(written));
    EXPECT_GE(seen.size(), 3U);
    ExpectCreditSettled();
    Leave();
}

// The step's multiplier badge is drawn in digit pictures: the ladder's value, and a free game's 10 as a "1" with the
// extra "0" after it.
TEST_F(MightyJokerRound, TheMultiplierBadgeIsDrawnInDigits) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const auto drawn = [&game] {
        std::string digits;
        for (int digit = 0; digit <= 9; ++digit) {
            if (game.mulNum->sprite == FindSprite(fmt::format("MulNum{}", digit))) digits = std::to_string(digit);
        }
        if (game.mulNum10->GetNode().ActiveSelf()) {
            EXPECT_EQ(game.mulNum10->sprite, FindSprite("MulNum0"));
            EXPECT_GT(game.mulNum10->GetNode().position.x, game.mulNum->GetNode().position.x) << "the 0 after the 1";
            digits += "0";
        }
        return digits;
    };
    for (const auto& [scenario, values, top] :
         {std::tuple{"cascade-5", std::set<std::string>{"2", "3", "5"}, "5"},
          std::tuple{"free-games-15", std::set<std::string>{"2", "4", "6", "10"}, "10"}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        std::set<std::string> seen;
        PlayUntil("the round's show", [&] {
            if (game.multiplyBot->ActiveSelf()) seen.insert(drawn());
            return game.IsAtRest() && !Round().FreeGameAction;
        });
        EXPECT_THAT(seen, testing::IsSubsetOf(values));
        EXPECT_TRUE(seen.contains(top)) << "the ladder's top";
        EXPECT_EQ(game.multiplyBot->FindChild("MulNum")->Get<Image>().sprite, game.mulNum->sprite);
        ExpectCreditSettled();
    }
    Leave();
}

// The game opens on the last screen its seat stored, where a scatter plays its idle once; a first screen of nothing
// but diamonds is none the server dealt, and the game opens on cards at random instead, also when the stored round
// cascaded on from it.
TEST_F(MightyJokerRound, TheFirstScreenIsTheStoredOneUnlessItIsAllDiamonds) {
    struct Case {
        bool blank;
        int steps;
    };
    for (const Case c : {Case{false, 1}, Case{true, 1}, Case{false, 2}, Case{true, 2}}) {
        SCOPED_TRACE(testing::Message() << "blank " << c.blank << ", steps " << c.steps);
        const bool blank = c.blank;
        Board screen(kCellsPerStep, Diamond);
        if (!blank) screen[5] = Scatter;
        Round().SlotInfo.clear();
        for (int cell = 0; cell < kCellsPerStep * c.steps; ++cell) {
            Round().SlotInfo[cell] = cell < kCellsPerStep ? screen[cell] : K;
        }
        const Object listener;
        bool loaded = false;
        Scenes::Loaded().Subscribe(listener, [&](const std::string&) { loaded = true; });
        Scenes::Load(GameScense(GameKind::MightyJoker));
        WaitUntil("the scene", [&] { return loaded; });
        WaitUntil("the game", [] { return Scenes::Find<MightyJoker_QvGM>()->IsAtRest(); });
        const auto& game = *Scenes::Find<MightyJoker_QvGM>();
        if (blank) {
            EXPECT_NE(game.reels->mResult, screen);
            EXPECT_TRUE(std::ranges::all_of(game.reels->mResult, IsCard));
            continue;
        }
        EXPECT_EQ(game.reels->mResult, screen);
        const TrackEntry* idle = game.reels->Cell(5).Figure()->Current(0);
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->Name(), "Idle");
        EXPECT_FALSE(idle->Loops());
    }
    Leave();
}

// The free game's box counts the rounds left and writes no win; the buy button stays away from the free game's start
// to its last flash.
TEST_F(MightyJokerRound, TheFreeGamesBoxCountsRoundsAndTheBuyButtonStaysAway) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const Node& box = game.freeGamePanel->GetNode().Child("FreeGameBox");
    const Node& buy = game.indepGameManager->button->GetNode();
    Deal("free-games");
    Stake();
    bool boxSeen = false, buySeen = false;
    PlayUntil("the free game's end", [&] {
        if (box.ActiveInHierarchy()) {
            boxSeen = true;
            buySeen = buySeen || buy.ActiveInHierarchy();
            EXPECT_TRUE(box.Child("FreeSpinsLeft").ActiveSelf());
            EXPECT_FALSE(box.Child("FreeGameWin").ActiveSelf());
            EXPECT_FALSE(box.Child("FreeGameWinCaption").ActiveSelf());
        }
        return boxSeen && !CheckFreeGame() && game.IsAtRest();
    });
    EXPECT_FALSE(buySeen);
    EXPECT_TRUE(buy.ActiveInHierarchy());
    ExpectCreditSettled();
    Leave();
}

// The round that wins a free game sets the free game's ladder as it climbs: once the flash has put the free game's
// boards up, that ladder stands, at the rung the round reached, until the board has come in and sets its first rung.
TEST_F(MightyJokerRound, TheFreeLadderComesUpAtTheWinningRoundsRung) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const Node& ladder = game.ladder->GetNode();
    const auto litRung = [&ladder] {
        for (int rung = 0; rung < std::ssize(kFGMultiply); ++rung) {
            const Node& image = ladder.Child(fmt::format("Rung{}", rung + 1));
            if (image.Get<Image>().sprite == FindSprite("FreeLadderRungLit")) return rung;
        }
        return -1;
    };
    const auto value = [&ladder](int rung) {
        return ladder.Child(fmt::format("Rung{}", rung + 1)).Child("Value").Get<Text>().GetText();
    };
    Deal("free-games");
    Stake();
    PlayUntil("the flash", [&] { return game.shows.bling->GetNode().ActiveSelf(); });
    const auto winningSteps = static_cast<int>(std::ranges::count_if(game.round.steps, &CascadeStep::IsWin));
    PlayUntil("the free game's boards", [&] { return !game.shows.bling->GetNode().ActiveSelf(); });
    EXPECT_EQ(value(0), "x2");
    EXPECT_EQ(value(3), "x10");
    EXPECT_EQ(litRung(), Rung(winningSteps));
    EXPECT_EQ(ladder.Child("MultiplySign").ActiveSelf(), true);
    PlayUntil("the board's entrance", [&] { return !game.shows.BoardFX->GetNode().ActiveSelf() && litRung() == 0; });
    EXPECT_EQ(value(0), "x2");
    PlayOut();
    EXPECT_EQ(value(0), "x1") << "the base game's ladder once the free game is over";
    Leave();
}

// A seat taken up again in a free game goes on with it: its boards and the win so far come up, and its next round is
// asked for by itself; a seat whose free rounds are all played waits for a press.
TEST_F(MightyJokerRound, AFreeGameTakenUpAgainGoesOnByItself) {
    Deal("free-games-10");
    Stake();
    PlayUntil("the second free round", [] { return Round().FreeGameRound == 2; });
    KillClient();
    const int dealt = RoundsDealt();
    SignIn();
    // As the scene's first frame has run.
    bool takenUp = false;
    double shownWin = -1, totalWin = 0;
    const Object watch;
    Scenes::Loaded().Once(watch, [&] {
        Scenes::Current().Add<OnFirstFrame>([&] {
            if (const auto* game = Scenes::Find<MightyJoker_QvGM>()) takenUp = game->freeGame.bonusTime;
            shownWin = MainUser().ArtWinCredit();
            totalWin = Round().FreeGameTotalWin;
        });
    });
    TakeSeat("MightyJoker");
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    ASSERT_TRUE(takenUp) << "the free game taken up";
    EXPECT_GT(totalWin, 0);
    EXPECT_DOUBLE_EQ(shownWin, totalWin);
    EXPECT_TRUE(game.freeGamePanel->GetNode().Child("FreeGameBox").ActiveInHierarchy());
    EXPECT_FALSE(game.indepGameManager->button->GetNode().ActiveInHierarchy());
    Wait(1);
    EXPECT_EQ(RoundsDealt(), dealt + 1) << "the next free round, asked for without a press";
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// A winning joker plays its win once, where the cards of the win loop theirs.
TEST_F(MightyJokerRound, AWinningJokerPlaysItsWinOnce) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("golden-flip");
    Stake();
    std::set<bool> jokerLoops, cardLoops;
    PlayUntil("the round's show", [&] {
        for (int cell = 0; cell < kCellsPerStep; ++cell) {
            const Skeleton* figure = game.reels->Cell(cell).Figure();
            const TrackEntry* clip = figure ? figure->Current(0) : nullptr;
            if (!clip || !clip->Name().starts_with("Win")) continue;
            (IsJoker(game.reels->mResult.at(cell)) ? jokerLoops : cardLoops).insert(clip->Loops());
        }
        return game.IsAtRest();
    });
    EXPECT_THAT(jokerLoops, testing::ElementsAre(false));
    EXPECT_THAT(cardLoops, testing::ElementsAre(true));
    ExpectCreditSettled();
    Leave();
}

// The buy dialog opens over the game as it stands after a big win, whose celebration has closed by itself; the dialog
// holds the spin button, and its cancel gives it back.
TEST_F(MightyJokerRound, TheBuyDialogHoldsTheSpinButtonUntilCancelled) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("big-win");
    Play();
    EXPECT_FALSE(game.mBigWinArtController->IsOpen);
    Tap("BuyButton");
    EXPECT_TRUE(game.indepGameManager->IsOpen());
    EXPECT_FALSE(Flags().準備完成);
    Tap("BuyCancel");
    Wait(0.5);
    EXPECT_TRUE(Flags().準備完成);
    Leave();
}

// The base game's song starts as the opening ends, before any round is played.
TEST_F(MightyJokerRound, TheSongStartsAsTheOpeningEnds) {
    const auto& game = *Scenes::Find<MightyJoker_QvGM>();
    WaitUntil("the opening's end", [&] { return game.opening->IsOver(); });
    Wait(0.1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(MJ_MG_BGM));
    Leave();
}

// Each reel's stop sounds as its turn passes; in turbo the reels stop together, to one sound.
TEST_F(MightyJokerRound, TheReelsStopToOneSoundEachOrToOneInTurbo) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo);
        if (turbo) Tap("TurboButton");
        Deal("lose");
        SoundPlays plays;
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
        EXPECT_EQ(plays.Of(MJ_DrawSingleCard), turbo ? 1 : kReels);
        PlayOut();
    }
    Leave();
}

// The combo counter comes up on the count it stood at, the round's first "0" too, and writes the new count as it lands.
TEST_F(MightyJokerRound, TheComboCounterComesUpOnItsLastCount) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("cascade-2");
    Stake();
    std::vector<std::string> counts;
    PlayUntil("the round's show", [&] {
        if (game.combo->ActiveSelf()) {
            EXPECT_TRUE(game.comboText->GetNode().ActiveSelf()) << "with " << counts.size() << " counts seen";
            if (counts.empty() || counts.back() != game.comboText->GetText())
                counts.push_back(game.comboText->GetText());
        }
        return game.IsAtRest();
    });
    ASSERT_GE(counts.size(), 3U);
    for (int index = 0; index < std::ssize(counts); ++index) EXPECT_EQ(counts[index], std::to_string(index));
    Leave();
}

// A golden card of a win turns over in its cell under the same burst of sparks as the cards that leave theirs.
TEST_F(MightyJokerRound, AGoldenCardTurnsUnderABurst) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("golden-flip");
    Stake();
    int turned = 0, sparked = 0;
    std::set<int> seen;
    PlayUntil("the round's show", [&] {
        for (int cell = 0; cell < kCellsPerStep; ++cell) {
            CellView& view = game.reels->Cell(cell);
            const TrackEntry* clip = view.Figure() ? view.Figure()->Current(0) : nullptr;
            if (!clip || clip->Name() != "Dispel2" || !seen.insert(cell).second) continue;
            ++turned;
            sparked += view.GetNode().FindChild("Sparks") != nullptr;
        }
        return game.IsAtRest();
    });
    ASSERT_GT(turned, 0) << "the scenario turns a golden card";
    EXPECT_EQ(sparked, turned);
    Leave();
}

// Every joker that flips sounds its flip, and every golden card of a win its own sound, however many turn or win at
// once.
TEST_F(MightyJokerRound, EachFlippedJokerAndEachWinningGoldenCardSoundsItsOwn) {
    const auto& game = *Scenes::Find<MightyJoker_QvGM>();
    int mostJokers = 0, mostGolden = 0;
    for (int round = 0; round < 12 && (mostJokers < 2 || mostGolden < 2); ++round) {
        SCOPED_TRACE(round);
        Deal(round % 2 == 0 ? "golden-flip" : "win");
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        SoundPlays plays;
        PlayOut();
        int jokers = 0, golden = 0;
        for (const CascadeStep& step : game.round.steps) {
            if (step.HasJoker()) jokers += static_cast<int>(std::ranges::count_if(step.before, IsJoker));
            if (!step.IsWin()) break;
            for (const MightyJoker_AwardLineInfo& win : step.wins) {
                for (int cell : win.WinningCells()) golden += IsGolden(step.paid[cell]) ? 1 : 0;
            }
        }
        EXPECT_EQ(plays.Of(MJ_FlipCard), jokers);
        EXPECT_EQ(plays.Of(MJ_FG_GoldCard), golden);
        mostJokers = std::max(mostJokers, jokers);
        mostGolden = std::max(mostGolden, golden);
    }
    EXPECT_GE(mostJokers, 2) << "no round flipped two jokers";
    EXPECT_GE(mostGolden, 2) << "no round won with two golden cards";
    Leave();
}

// The hands beside the buy button step aside while its dialog is open, and come back as it closes.
TEST_F(MightyJokerRound, TheBuyButtonsHandsStepAsideForItsDialog) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const auto pointing = [&] {
        return std::ranges::all_of(game.fingers, [](const Ref<Node>& finger) { return finger->ActiveSelf(); });
    };
    WaitUntil("the button", [&] { return game.indepGameManager->button->interactable; });
    EXPECT_TRUE(pointing());
    Tap("BuyButton");
    EXPECT_TRUE(std::ranges::none_of(game.fingers, [](const Ref<Node>& finger) { return finger->ActiveSelf(); }));
    Tap("BuyCancel");
    EXPECT_TRUE(pointing());
    Leave();
}

// While the testers' automatic buying is on, each round after the one under way starts by itself outside a free game,
// as a purchase at the price of the bought free game.
TEST_F(MightyJokerRound, TheTestersAutomaticBuyingStartsPurchases) {
    const auto& rows = Server().account().history[GameKind::MightyJoker];
    const std::size_t before = rows.size();
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("lose");
    Stake();
    WaitUntil("a round by itself", [&] { return rows.size() > before + 1; });
    UserInterfaceInfo().IsBuyIndepGame = false;
    EXPECT_NEAR(rows[before].TotalBet, MainUser().TotalBet, 1e-6) << "the round tapped";
    EXPECT_NEAR(rows[before + 1].TotalBet, price, 1e-6);
    PlayOut();
    ExpectCreditSettled();
    Leave();
}

// As a step's wins light up, the reels they take part in stand bright whole, the cards that don't win too, and only
// the reels after them are darkened.
TEST_F(MightyJokerRound, AWinLightsTheReelsItTakesPartInWhole) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const Node& plate = game.roundWin->GetNode().Child("StepScorePlate");
    Deal("win");
    Stake();
    bool seen = false;
    PlayUntil("the win", [&] {
        if (seen || !plate.ActiveSelf()) return game.IsAtRest();
        seen = true;
        int taking = 0;
        for (const MightyJoker_AwardLineInfo& win : game.round.steps.front().wins)
            taking = std::max(taking, win.allCount);
        for (int cell = 0; cell < kCellsPerStep; ++cell) {
            const Skeleton* figure = game.reels->Cell(cell).Figure();
            if (!figure || game.reels->mResult.at(cell) == Scatter) continue;
            SCOPED_TRACE(cell);
            EXPECT_EQ(figure->GetNode().color == kWhite, kGrid.ReelOf(cell) < taking);
        }
        return game.IsAtRest();
    });
    EXPECT_TRUE(seen);
    Leave();
}

// Closing the win show leaves each scatter on the screen held on its first frame, as the show's end does.
TEST_F(MightyJokerRound, ClosingTheWinShowHoldsTheScattersStill) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("anticipation");
    Play();
    PlayOut();
    game.關閉中獎動畫();
    int scatters = 0;
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        if (game.reels->mResult.at(cell) != Scatter) continue;
        SCOPED_TRACE(cell);
        ++scatters;
        const Skeleton* figure = game.reels->Cell(cell).Figure();
        ASSERT_NE(figure, nullptr);
        ASSERT_NE(figure->Current(0), nullptr);
        EXPECT_EQ(figure->Current(0)->Name(), "Stop");
        EXPECT_EQ(figure->timeScale, 0);
    }
    EXPECT_GE(scatters, 2);
    Leave();
}

// The big jokers' copies stay where they landed: a winning copy lights as a joker, and a last screen without wins
// keeps its copies as the round ends.
TEST_F(MightyJokerRound, TheBigJokersCopiesStayWhereTheyLanded) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    const Node& plate = game.roundWin->GetNode().Child("StepScorePlate");
    Deal("big-joker");
    Stake();
    bool shown = false;
    int lit = 0;
    PlayUntil("the round's show", [&] {
        const bool showing = plate.ActiveSelf();
        if (showing && !std::exchange(shown, true) && game.comboCount < std::ssize(game.round.steps)) {
            const CascadeStep& step = game.round.steps.at(game.comboCount);
            for (const MightyJoker_AwardLineInfo& win : step.wins) {
                for (int cell : win.WinningCells()) {
                    SCOPED_TRACE(cell);
                    EXPECT_EQ(game.reels->Cell(cell).Symbol(), step.paid.at(cell));
                    ++lit;
                }
            }
        }
        shown = shown && showing;
        return game.IsAtRest();
    });
    EXPECT_GT(lit, 0);
    const CascadeStep& last = game.round.steps.back();
    for (int cell = 0; cell < kCellsPerStep; ++cell) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(game.reels->Cell(cell).Symbol(), last.paid.at(cell));
    }
    Leave();
}

// A big joker's copies play their idle once on the way to their cells, and stand there as the idle left them.
TEST_F(MightyJokerRound, ABigJokersCopiesPlayTheirIdleOnTheWay) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("big-joker");
    Stake();
    PlayUntil("the copies to fly", [&] { return game.flyLayer->ChildCount() > 0; });
    const CascadeStep& step = game.round.steps.at(game.comboCount);
    ASSERT_FALSE(step.jokers.empty());
    for (const Node* copy : game.flyLayer->Children()) {
        const TrackEntry* idle = copy->Get<Skeleton>().Current(0);
        ASSERT_NE(idle, nullptr);
        EXPECT_EQ(idle->Name(), "Idle");
        EXPECT_FALSE(idle->Loops());
    }
    PlayUntil("the copies to land", [&] { return game.flyLayer->ChildCount() == 0; });
    for (const MightyJoker_WildJokerInfo& joker : step.jokers) {
        for (int target : joker.initWilds) {
            SCOPED_TRACE(target);
            const TrackEntry* rest = game.reels->Cell(target).Figure()->Current(0);
            ASSERT_NE(rest, nullptr);
            EXPECT_EQ(rest->Name(), "Idle");
            EXPECT_TRUE(rest->IsComplete());
        }
    }
    PlayOut();
    Leave();
}

// A big win's celebration closes as its time runs out, with no tap: the round comes to rest without it.
TEST_F(MightyJokerRound, ACelebrationClosesWhenItsTimeIsUp) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
    WaitUntil("the round to end", [&] { return game.IsAtRest(); });
    EXPECT_FALSE(game.mBigWinArtController->IsOpen);
    Leave();
}

// The game's win chooses the celebration; its show writes the round's whole win as the server sent it, a jackpot won
// beside it included.
TEST_F(MightyJokerRound, ABigWinsShowWritesTheRoundsWholeWin) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("big-win");
    Stake();
    WaitUntil("the spin", [&] { return game._S->Is<Slot_State_RollRun>(); });
    constexpr double kJackpot = 5;
    MainUser().SetWinCredit(MainUser().WinCredit() + kJackpot);
    MainUser().JPWinCredit += kJackpot;
    WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
    const std::string whole = ScoreText(MainUser().WinCredit());
    WaitUntil("the show to write the whole win", [&] { return TextOf("BigWinText") == whole; });
    MainUser().JPWinCredit = 0;
    PlayOut();
    Leave();
}

// A press during the short hold of a win that earns no big-win show leaves the hold to run its time out: only a big
// win's celebration gives way to a tap. The press is taken, and the round ends as the hold does, without its closing
// tenth of a second.
TEST_F(MightyJokerRound, APressLeavesTheHoldOfASmallWinToRunOut) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("win");
    Stake();
    WaitUntil("the hold", [&] { return game.winShow->AwardEnd; });
    const int type = GetAwardShowType(GetWinCredit_OnlySlot());
    ASSERT_GT(type, 0);
    ASSERT_LT(type, kFirstCelebratedType);
    const double start = Time::Now();
    Tap("SpinButton");
    WaitUntil("the round to end", [&] { return game.IsAtRest(); });
    const double held = Time::Now() - start;
    EXPECT_GE(held, GetAwardShowTime(type) - 0.05);
    EXPECT_LT(held, GetAwardShowTime(type) + 0.08);
    Leave();
}

// The detail of a cascade turns its pages at once, with no glide; an arrow shows only while there is a page its way.
TEST_F(MightyJokerRound, TheDetailsPagesTurnAtOnceAndTheArrowsGoAtTheEnds) {
    Deal("cascade-2");
    Play();
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Tap("HistoryRow0");
    WaitFor("HistoryPager");
    const auto pager = []() -> const SnapPager& { return Scenes::FindNode("HistoryPager")->Get<SnapPager>(); };
    const int pages = pager().Pages();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    Tap("HistoryNextStep");
    EXPECT_FALSE(pager().Gliding());
    EXPECT_FLOAT_EQ(pager().NormalizedPosition().x, 1.0f / static_cast<float>(pages - 1));
    for (int page = 1; page < pages - 1; ++page) Tap("HistoryNextStep");
    Wait(0.1);
    EXPECT_NE(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
}

// The round's end closes the celebration alone, whether its time ran out or a tap cut it short: the cards stand as
// they landed, not dealt afresh as the next spin's start deals them.
TEST_F(MightyJokerRound, TheCardsStayAsTheyLandedUntilTheNextSpin) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped);
        Deal(tapped ? "big-win" : "lose");
        Stake();
        WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
        if (tapped) {
            WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
            Wait(0.5);
            Tap("SpinButton");
        }
        WaitUntil("the round to end", [&] { return game.IsAtRest(); });
        EXPECT_FALSE(game.mBigWinArtController->IsOpen);
        int cards = 0;
        for (int cell = 0; cell < kCellsPerStep; ++cell) {
            const Skeleton* figure = game.reels->Cell(cell).Figure();
            if (!figure || !figure->Current(0) || figure->Current(0)->Name() != "Front") continue;
            SCOPED_TRACE(cell);
            ++cards;
            EXPECT_TRUE(figure->Current(0)->IsComplete());
        }
        EXPECT_GT(cards, 0);
    }
    Leave();
}

// A press during a reel's slow stop brings the reels down with the frames up as they were: each frame's near-win
// sounds once, as it comes up.
TEST_F(MightyJokerRound, AQuickStopDuringAnAnticipationSoundsItsNearWinOnce) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Object watcher;
    int held = -1;
    game.reels->onHold.Subscribe(watcher, [&held](int reel) {
        if (held < 0) held = reel;
    });
    Deal("anticipation");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    WaitUntil("an anticipation", [&] { return held >= 0; });
    SoundPlays plays;
    Tap("SpinButton");
    WaitUntil("the reels to rest", [&] { return game.reels->AtRest(); });
    int fresh = 0;  // reels whose frame first came up with the press
    for (int reel = held + 1; reel < kReels; ++reel)
        fresh += game.round.steps.front().scatters.Anticipates(reel) ? 1 : 0;
    EXPECT_EQ(plays.Of(MJ_NearWin), fresh);
    Leave();
}

// A quick stop skips nothing of the show that follows: a big win's celebration still runs its whole time.
TEST_F(MightyJokerRound, AQuickStopLeavesTheCelebrationItsTime) {
    auto& game = *Scenes::Find<MightyJoker_QvGM>();
    Deal("big-win");
    Stake();
    WaitUntil("the reels", [&] { return game.reels->ReelAt(0).IsSpinning(); });
    Tap("SpinButton");
    WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; });
    const double start = Time::Now();
    const float seconds = GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot()));
    WaitUntil("the round to end", [&] { return game.IsAtRest(); });
    EXPECT_GE(Time::Now() - start, seconds - 0.1);
    Leave();
}

// The help's page number stands 290 below the middle of its window.
TEST_F(MightyJokerRound, TheHelpPageNumberStands290BelowTheMiddle) {
    EXPECT_EQ(HelpPageNumberFromTheMiddle(), Vec2(0, -290));
}

}  // namespace
}  // namespace gh::mighty_joker
