// The bought watch game as the player meets it: auto buy buys the next one, a game cut off shows its result board
// and settles on return without playing again, and a purchase that the credit no longer covers goes out as nothing.
#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/notices/Marquees.h"
#include "devtools/drive/Sight.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "games/history/GameHistory.h"
#include "games/slots/AnchorOdysseyPlus/BuyButton.h"
#include "games/slots/AnchorOdysseyPlus/FreeArt.h"
#include "games/slots/AnchorOdysseyPlus/GridFrame.h"
#include "games/slots/AnchorOdysseyPlus/History.h"
#include "games/slots/AnchorOdysseyPlus/Overlay.h"
#include "games/slots/AnchorOdysseyPlus/SpecialWatchOdds.h"
#include "games/slots/AnchorOdysseyPlus/SpinBar.h"
#include "lobby/MainPlaneManager.h"
#include "net/SocketController.h"
#include "slot/RoundChecks.h"
#include "slot/Utilities.h"
#include "slot/celebration/Slot_ArtWinController.h"
#include "slot/kit/Banner.h"
#include "slot/kit/HoldBoard.h"
#include "slot/kit/SlotGame.h"
#include "slot/kit/WinShow.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

constexpr double kGameTimeout = 600;
constexpr int kEmptyPorthole = 13;
constexpr int kWatch = 12;

class AnchorOdysseyPlusRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("AnchorOdysseyPlus");
    }
    void TearDown() override {
        UserInterfaceInfo().IsBuyIndepGame = false;
        ClientTest::TearDown();
    }

    void Buy() {
        Tap("BuyButton");
        Tap("BuyConfirm");
    }
    // The spin button starts the bought game once the bubble has gone.
    void BuyAndSpin() {
        Buy();
        WaitUntil("the spin button", [] { return Flags().準備完成; }, 5);
        Tap("SpinButton");
    }
    static bool ExitIsLocked() { return MainPlaneManager::Instance()->ExitButton.IsLock; }
    static bool InWatchGame() { return Round().IndepGameMode == 1 && Round().SCWild_X == 1; }
    static bool OutOfTheWatchGame() { return Round().IndepGameMode == 0 && Round().SCWild_X == 0; }
    static bool BackToNormal() { return OutOfTheWatchGame() && !ExitIsLocked(); }
};

TEST_F(AnchorOdysseyPlusRound, AutoBuyBuysTheNextWatchGameAndStopsWhenItIsOff) {
    UserInterfaceInfo().IsBuyIndepGame = true;
    Deal("buy");
    const double before = MainUser().ArtCredit();
    const int paid = Game().PaidRounds();
    BuyAndSpin();
    WaitUntil("the bought game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    EXPECT_TRUE(ExitIsLocked());
    EXPECT_NEAR(MainUser().ArtCredit(), before - MainUser().TotalBet * Room().IndepGameBetMulti, 0.005)
        << "the price leaves the shown credit";
    // Auto buy asks for the next one at once, and the exit holds from each purchase until the game is idle.
    WaitUntil("its end", OutOfTheWatchGame, kGameTimeout);
    WaitUntil("the next bought game", [&] { return InWatchGame() && Game().PaidRounds() > paid + 1; }, kGameTimeout);
    UserInterfaceInfo().IsBuyIndepGame = false;
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// On return the cut-off game's result board of its kind stands over the reels for 4.2 s, with the buy button's fire
// lit and the button dead; the kit's banner stays shut.
TEST_F(AnchorOdysseyPlusRound, AWatchGameCutOffShowsItsResultBoardOnReturnAndIsNotPlayedAgain) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        if (bought) {
            Deal("buy");
            BuyAndSpin();
        } else {
            Deal("grows-to-six-rows");
            Tap("SpinButton");
        }
        WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
        Wait(6);
        const double atKill = Server().account().balance;
        KillClient();
        SignIn();
        TakeSeat("AnchorOdysseyPlus");
        Wait(1);
        EXPECT_TRUE(ExitIsLocked()) << "the result board holds the seat";
        EXPECT_EQ(Sight::Find("WatchGrid"), nullptr) << "the grid is not played again";
        const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
        EXPECT_TRUE(art.ResultShows(bought)) << "the board of the game's kind";
        EXPECT_FALSE(art.ResultShows(!bought));
        EXPECT_TRUE(Scenes::FindNode("Reels", true)->ActiveInHierarchy()) << "over the deck's reels";
        EXPECT_FALSE(Scenes::Find<Banner>()->IsOpen());
        EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(AudioTag("AnchorOdysseyPlus_NormalBGM"))) << "in silence";
        const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            if (reels.mResult.at(cell) != kWatch) continue;
            EXPECT_NE(reels.Cell(cell).label->GetText(), "")
                << "the board's watch on cell " << cell << " shows its value";
        }
        const Node& button = *Scenes::FindNode("BuyButton", true);
        EXPECT_TRUE(button.Get<anchor_odyssey_plus::BuyButton>().ShowsBought()) << "its fire is lit";
        EXPECT_FALSE(button.Get<Button>().IsInteractable());
        Wait(3.5);
        EXPECT_FALSE(art.ResultShows(bought)) << "gone after 4.2 s";
        EXPECT_FALSE(button.Get<anchor_odyssey_plus::BuyButton>().ShowsBought());
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        EXPECT_NEAR(Server().account().balance, atKill, 0.005) << "nothing more is paid or staked";
        ExpectCreditSettled();
    }
}

// While the cut-off game's result board stands, the spin button does nothing: no bet goes out and no round starts
// under it; once the board has gone the button spins again.
TEST_F(AnchorOdysseyPlusRound, TheSpinButtonRestsWhileTheCutOffGamesResultBoardStands) {
    const auto bets = [this] {
        const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
        return std::ranges::count_if(requests, [](const GameData& request) {
            return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
        });
    };
    Deal("watch-game");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    KillClient();
    SignIn();
    TakeSeat("AnchorOdysseyPlus");
    Wait(1);
    const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
    ASSERT_TRUE(art.ResultShows(false));
    const auto before = bets();
    Tap("SpinButton");
    Wait(1);
    EXPECT_EQ(bets(), before) << "no bet under the result board";
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying);
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
    Deal("lose");
    Tap("SpinButton");
    WaitUntil("a spin", [&] { return bets() > before; }, kGameTimeout);
    WaitUntil("its end", [this] { return Game().IsAtRest(); }, kGameTimeout);
}

// The big-win song plays on past the round's end; the next spin brings the deck's music back.
TEST_F(AnchorOdysseyPlusRound, ACelebratedWinPlaysTheBigWinSongAndTheDecksMusicComesBack) {
    const AudioTag bigWin("AnchorOdysseyPlus_MegaWin");
    const AudioTag deck("AnchorOdysseyPlus_NormalBGM");
    Deal("big-win");
    Tap("SpinButton");
    WaitUntil("the big-win song", [&] { return GameAudio().IsSpecialSongPlaying(bigWin); }, kGameTimeout);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(deck));
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
    Wait(1);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(bigWin)) << "at rest";
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(deck)) << "at rest";
    Deal("lose");
    Tap("SpinButton");
    WaitUntil(
        "the deck's music, once the big-win song has faded", [&] { return GameAudio().IsSpecialSongPlaying(deck); }, 5);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(bigWin));
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
}

// The developer's overlay names the state the round is in and that state's own step: the reset state waits, the score
// state scores, celebrates and ends, or counts into the watch game, whose state waits on its clock but while its grid
// spins, and stands at no step through the closing celebration.
TEST_F(AnchorOdysseyPlusRound, TheDevelopersOverlayNamesEachStatesStep) {
    anchor_odyssey_plus::OverlaySwitch::Get().on = true;
    const auto line = [](const char* name) { return Sight::TextOf(*Scenes::FindNode(name, true)); };
    std::set<std::string> seen;
    const auto play = [&](const char* scenario) {
        seen.clear();
        Deal(scenario);
        Tap("SpinButton");
        WaitUntil(
            "the end",
            [&] {
                seen.insert(line("CurrentState") + " / " + line("CurrentSubState"));
                return Game().IsAtRest();
            },
            kGameTimeout);
    };
    const std::string kState = "CurrenState: AnchorOdysseyPlus_State_";
    Wait(0.1);
    EXPECT_EQ(line("CurrentState") + " / " + line("CurrentSubState"), kState + "Reset / SubState: StartWait");

    play("big-win");
    for (const char* step : {"RollRun / SubState: RollRun", "ScoreAnimation / SubState: Score",
                             "ScoreAnimation / SubState: Award", "ScoreAnimation / SubState: End"}) {
        EXPECT_TRUE(seen.contains(kState + step)) << step;
    }
    EXPECT_FALSE(seen.contains(kState + "ScoreAnimation / SubState: ScoreAnimation"));

    play("watch-game");
    for (const char* step : {"ScoreAnimation / SubState: EnterFreeGame", "SmallGame / SubState: WaitingState",
                             "SmallGame / SubState: Rolling", "SmallGame / SubState: None"}) {
        EXPECT_TRUE(seen.contains(kState + step)) << step;
    }
    for (const std::string& each : seen) {
        EXPECT_FALSE(each.ends_with("NotBy_FreeOpening") || each.ends_with("Drop") || each.ends_with("Result") ||
                     each.ends_with("CelebrateBoard"))
            << each;
    }
}

// After a watch game, won or bought, and after its result shown on return, the deck's music waits for the next spin.
TEST_F(AnchorOdysseyPlusRound, AfterTheWatchGameTheDecksMusicWaitsForTheNextSpin) {
    const AudioTag deck("AnchorOdysseyPlus_NormalBGM");
    for (const std::string scenario : {"watch-game", "buy", "cut off"}) {
        SCOPED_TRACE(scenario);
        if (scenario == "buy") {
            Deal("buy");
            BuyAndSpin();
        } else {
            Deal("watch-game");
            Tap("SpinButton");
        }
        WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
        if (scenario == "cut off") {
            KillClient();
            SignIn();
            TakeSeat("AnchorOdysseyPlus");
        }
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        Wait(2);
        EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(deck));
        Deal("lose");
        Tap("SpinButton");
        WaitUntil("the reels", [] { return !Scenes::Find<SlotGame>()->reels->AtRest(); }, kGameTimeout);
        // As the big-win song that a bought game may have left playing fades.
        WaitUntil("the deck's music", [&] { return GameAudio().IsSpecialSongPlaying(deck); }, 5);
        WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
    }
}

// A tap that ends the big win after a watch game brings the deck's music back at once, as its song fades.
TEST_F(AnchorOdysseyPlusRound, ATapThatEndsTheWatchGamesBigWinBringsTheDecksMusicBack) {
    const AudioTag deck("AnchorOdysseyPlus_NormalBGM");
    const SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("grows-to-six-rows");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    WaitUntil("its big win", [&] { return OutOfTheWatchGame() && game.mBigWinArtController->IsOpen; }, kGameTimeout);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(deck));
    Tap("SpinButton");
    WaitUntil("the deck's music", [&] { return GameAudio().IsSpecialSongPlaying(deck); }, 1.5);
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// A line win sounds its own cue, but in the round that wins the watch game only the watches ring, one for each.
TEST_F(AnchorOdysseyPlusRound, ARoundThatWinsTheWatchGameRingsItsWatchesWithoutTheLineSound) {
    const AudioTag line("AnchorOdysseyPlus_Bingo");
    const AudioTag watch("AnchorOdysseyPlus_WatchBingo");
    for (const char* scenario : {"line", "watch-game-and-line"}) {
        SCOPED_TRACE(scenario);
        const bool watchGame = std::string_view(scenario) != "line";
        const auto drawn = [] {
            const Node* lines = Scenes::FindNode("Lines", true);
            return lines != nullptr && !lines->Get<LineArt>().paths.empty();
        };
        SoundPlays plays;
        Deal(scenario);
        Tap("SpinButton");
        WaitUntil("the spin", [&] { return !drawn(); }, kGameTimeout);
        WaitUntil("the line win", drawn, kGameTimeout);
        Wait(0.1);
        EXPECT_EQ(plays.Of(line), watchGame ? 0 : 1);
        EXPECT_EQ(plays.Of(watch), watchGame ? 3 : 0);
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        EXPECT_EQ(plays.Of(line), watchGame ? 0 : 1);
        ExpectCreditSettled();
    }
}

// Into the watch game only the watches that the reels handed on ring, the first of each reel: a reel's second watch
// stays as it is and adds no sound.
TEST_F(AnchorOdysseyPlusRound, OnlyTheFirstWatchOfEachReelRingsIntoTheWatchGame) {
    const AudioTag watch("AnchorOdysseyPlus_WatchBingo");
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    SoundPlays plays;
    Deal("two-rows-at-once");  // two watches or more on every reel
    Tap("SpinButton");
    WaitUntil("the spin", [&] { return !reels.AtRest(); }, kGameTimeout);
    WaitUntil("the reels", [&] { return reels.AtRest(); }, kGameTimeout);
    int watches = 0;
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) watches += reels.mResult.at(cell) == kWatch ? 1 : 0;
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    EXPECT_GE(watches, 10);
    EXPECT_EQ(plays.Of(watch), reels.grid().Reels());
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// A purchase is answered by a bubble beside the reels for a second, in the rope's place; as it goes the rope comes in
// swinging, and it stays beside the reels after the bought game.
TEST_F(AnchorOdysseyPlusRound, APurchaseShowsItsBubbleForASecondAndThenTheSwingingRope) {
    Deal("buy");
    EXPECT_EQ(Sight::Find("Rope"), nullptr) << "no rope before the first purchase or watch game";
    Buy();
    EXPECT_NE(Sight::Find("BoughtBubble"), nullptr);
    EXPECT_EQ(Sight::Find("Rope"), nullptr) << "the bubble takes the rope's place";
    Wait(1.1);
    EXPECT_EQ(Sight::Find("BoughtBubble"), nullptr);
    ASSERT_NE(Sight::Find("Rope"), nullptr);
    EXPECT_TRUE(Scenes::FindNode("Rope", true)->Get<Animator>().IsIn("Swing"));
    Tap("SpinButton");
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_NE(Sight::Find("Rope"), nullptr);
}

// Opening the buy dialog over a big win closes the big-win display and its song, and the deck's music comes back,
// but the round's lines stay lit, through a cancel too; a purchase puts them out, and holds the spin button while its
// bubble shows.
TEST_F(AnchorOdysseyPlusRound, OpeningTheBuyDialogClosesTheBigWinAloneAndAPurchaseTheLines) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    const AudioTag bigWin("AnchorOdysseyPlus_MegaWin");
    const AudioTag deck("AnchorOdysseyPlus_NormalBGM");
    Deal("big-win");
    Tap("SpinButton");
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
    ASSERT_TRUE(game.mBigWinArtController->IsOpen);
    const auto lit = game.winShow->Lit();
    ASSERT_FALSE(lit.empty());
    Tap("BuyButton");
    EXPECT_FALSE(game.mBigWinArtController->IsOpen);
    EXPECT_FALSE(game.winShow->AwardEnd) << "the award's stage is over";
    EXPECT_EQ(game.winShow->Lit(), lit) << "the lines stay";
    WaitUntil("the deck's music", [&] { return GameAudio().IsSpecialSongPlaying(deck); }, 5);
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(bigWin));
    Tap("BuyCancel");
    EXPECT_EQ(game.winShow->Lit(), lit) << "a cancel leaves them";
    Deal("buy");
    Buy();
    EXPECT_TRUE(game.winShow->Lit().empty()) << "the purchase puts them out";
    EXPECT_FALSE(Flags().準備完成);
    Wait(0.9);
    EXPECT_FALSE(Flags().準備完成) << "while the bubble shows";
    Wait(0.2);
    EXPECT_TRUE(Flags().準備完成);
    Tap("SpinButton");
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// Beside the grid the rope swings, and each row that fills pulls it down before the grid grows a row taller; it
// swings again 1.4 s after the grid has grown, 2.7 s after the pull.
TEST_F(AnchorOdysseyPlusRound, TheRopeSwingsAndIsPulledForEachRowThatGrowsTheGrid) {
    Deal("grows-to-six-rows");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const Animator& rope = Scenes::FindNode("Rope", true)->Get<Animator>();
    EXPECT_TRUE(rope.IsIn("Swing"));
    const HoldBoard& board = *Scenes::Find<HoldBoard>(true);
    int pulls = 0;
    bool pulling = false;
    const int rowsBefore = board.OpenRowCount();
    int rowsAfter = rowsBefore;
    double pulledAt = 0;
    std::vector<double> swingsAfter;
    bool swinging = true;
    WaitUntil(
        "the normal game",
        [&] {
            pulls += rope.IsIn("Pull") && !pulling;
            if (rope.IsIn("Pull") && !pulling) pulledAt = Time::Now();
            pulling = rope.IsIn("Pull");
            if (rope.IsIn("Swing") && !swinging) swingsAfter.push_back(Time::Now() - pulledAt);
            swinging = rope.IsIn("Swing");
            if (Sight::Find("WatchGrid") != nullptr) rowsAfter = board.OpenRowCount();
            return BackToNormal() && Game().IsAtRest();
        },
        kGameTimeout);
    EXPECT_GT(rowsAfter, rowsBefore);
    EXPECT_EQ(pulls, rowsAfter - rowsBefore) << "one pull for each row the grid grew";
    EXPECT_EQ(std::ssize(swingsAfter), pulls);
    for (const double after : swingsAfter) EXPECT_NEAR(after, 2.7, 0.1);
}

// A round that fills two rows at once lights both and hauls the grid once, the two rows taller.
TEST_F(AnchorOdysseyPlusRound, TwoRowsFilledAtOnceHaulTheGridOnce) {
    Deal("two-rows-at-once");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const Animator& rope = Scenes::FindNode("Rope", true)->Get<Animator>();
    const HoldBoard& board = *Scenes::Find<HoldBoard>(true);
    std::vector<int> sizes{board.OpenRowCount()};
    int pulls = 0;
    bool pulling = false;
    WaitUntil(
        "the normal game",
        [&] {
            pulls += rope.IsIn("Pull") && !pulling;
            pulling = rope.IsIn("Pull");
            if (Sight::Find("WatchGrid") != nullptr && board.OpenRowCount() != sizes.back()) {
                sizes.push_back(board.OpenRowCount());
            }
            return BackToNormal() && Game().IsAtRest();
        },
        kGameTimeout);
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], 3);
    EXPECT_EQ(sizes[1], 5) << "straight from three rows to five";
    EXPECT_EQ(pulls, std::ssize(sizes) - 1) << "one haul for each time the grid grew";
}

// Every watch game, won or bought, counts its bar column by column up to the total that its result board then shows:
// the line win and every watch's score from the server.
TEST_F(AnchorOdysseyPlusRound, TheBarCountsTheColumnsUpToTheResultBoardsTotal) {
    for (const std::string scenario :
         {"watch-game", "grows-to-six-rows", "drops", "special-watches", "buy", "buy-and-grow"}) {
        SCOPED_TRACE(scenario);
        const bool bought = scenario.starts_with("buy");
        Deal(scenario);
        if (bought) {
            BuyAndSpin();
        } else {
            Tap("SpinButton");
        }
        const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
        const Node& bar = *Scenes::FindNode(bought ? "ReSpinBarBuyFree" : "ReSpinBar", true);
        std::string counted;
        WaitUntil(
            "the result board",
            [&] {
                if (bar.ActiveSelf() && bar.Get<anchor_odyssey_plus::SpinBar>().ShowsResult()) {
                    counted = Sight::TextOf(bar.Child("ScorePlate"));
                }
                return art.ResultShows(bought);
            },
            kGameTimeout);
        const std::string total = ScoreText(Game().ServerWin());
        EXPECT_EQ(counted, total) << "the bar's last count";
        const Node& board = *Scenes::FindNode(bought ? "ResultPanel_Yes" : "ResultPanel_No", true);
        EXPECT_EQ(board.Child("ResultInside").Child("ResultText").Get<Text>().GetText(), total) << "the result board";
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    }
}

// As the bar counts a column, each of its watches plays its pay once and then stays as it is: none keeps pulsing
// through the rest of the count.
TEST_F(AnchorOdysseyPlusRound, EachWatchPlaysItsPayOnceAsItsColumnIsCounted) {
    Deal("watch-game");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const HoldBoard& board = *Scenes::Find<HoldBoard>(true);
    const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
    std::map<int, int> pays;  // per grid cell, the times its pay began
    std::set<int> paying, looping;
    WaitUntil(
        "the result board",
        [&] {
            for (int cell = 0; cell < board.reels->grid().CellCount(); ++cell) {
                const CellView& view = board.reels->Cell(cell);
                const auto* pay = view.icon->GetNode().Find<Animator>();
                const bool now = pay != nullptr && pay->IsIn("Pay") && pay->NormalizedTime() < 1;
                if (now && !paying.contains(cell)) ++pays[cell];
                if (now) {
                    paying.insert(cell);
                } else {
                    paying.erase(cell);
                }
                // A full row's cells pulse with its light, which is put out before the first column pays.
                const auto* face = view.face->Find<Animator>();
                if (!pays.empty() && face != nullptr && face->IsIn("Win")) looping.insert(cell);
            }
            return art.ResultShows(false);
        },
        kGameTimeout);
    EXPECT_FALSE(pays.empty()) << "the watches pay";
    for (const auto& [cell, times] : pays) EXPECT_EQ(times, 1) << "cell " << cell;
    EXPECT_TRUE(looping.empty()) << "no watch keeps pulsing";
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// A watch game's record, as the dealer writes it and the history reads it: the grid's rows add up to the game's total,
// and with the board's lines to what the round won.
TEST_F(AnchorOdysseyPlusRound, AWatchGamesRecordAddsUpToWhatItWon) {
    for (const bool bought : {false, true}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        Deal(bought ? "buy-and-grow" : "grows-to-six-rows");
        if (bought) {
            BuyAndSpin();
        } else {
            Tap("SpinButton");
        }
        WaitUntil("the watch game", InWatchGame, kGameTimeout);
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        GameHistory& history = *Scenes::Find<GameHistory>(true);
        history.SetActive(true);
        history.SearchResult();
        WaitUntil("the records", [] { return !HistoryPage::Get().SearchType; });
        ASSERT_FALSE(HistoryPage::Get().rows.empty());
        const HistoryRound round = anchor_odyssey_plus::ReadRecord(HistoryPage::Get().rows.front());
        history.SetActive(false);
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.marks.size(), bought ? 1u : 0u);
        const HistoryStep& page = round.steps[1];
        EXPECT_EQ(page.board.heights, std::vector<int>(5, 6)) << "the grid grew to six rows";
        double rows = 0;
        for (const HistoryLine& line : page.lines) {
            rows += line.win.value_or(0);
        }
        ASSERT_TRUE(page.total.has_value());
        EXPECT_NEAR(rows, page.total->win, 0.005);
        double lines = 0;
        for (const HistoryLine& line : round.steps[0].lines) {
            lines += line.win.value_or(0);
        }
        EXPECT_NEAR(lines + page.total->win, Game().ServerWin(), 0.005);
    }
}

// As it leaves its result board, a watch game sounds the closing of its kind, also on return to a game cut off.
TEST_F(AnchorOdysseyPlusRound, TheResultBoardGoesWithTheClosingSoundOfTheGamesKind) {
    const AudioTag won("AnchorOdysseyPlus_GeneralFreeED");
    const AudioTag bought("AnchorOdysseyPlus_BuyFreeED");
    for (const bool cutOff : {false, true}) {
        for (const bool buy : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", buy ? "bought" : "won", cutOff ? ", cut off" : ""));
            Deal(buy ? "buy" : "watch-game");
            if (buy) {
                BuyAndSpin();
            } else {
                Tap("SpinButton");
            }
            if (cutOff) {
                WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
                KillClient();
                SignIn();
                TakeSeat("AnchorOdysseyPlus");
            }
            const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
            WaitUntil("the result board", [&] { return art.ResultShows(buy); }, kGameTimeout);
            EXPECT_FALSE(GameAudio().IsSoundPlaying(won) || GameAudio().IsSoundPlaying(bought)) << "not before";
            WaitUntil("the closing sound", [&] { return GameAudio().IsSoundPlaying(buy ? bought : won); }, 10);
            EXPECT_FALSE(art.ResultShows(buy)) << "after the board";
            EXPECT_FALSE(GameAudio().IsSoundPlaying(buy ? won : bought));
            WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        }
    }
}

// The bar of the game's kind counts its spins with its own set of labels, and turns to the game's win at the end; the
// grid's frame, dressed for the kind, heaves once for each row the rope adds and is back to its first state after.
// The buy button stays in view and takes no tap; it follows the frame in, keeping its distance to the frame's edge.
struct BarsSeen {
    std::set<int> wonLabels, boughtLabels;
    std::set<int> frameSteps;
    std::set<std::string> heaves, glows;  // the clips the frame and its glow were seen playing
    bool wonOpened = false, boughtOpened = false, result = false, bought = false;
    std::set<int> buttonMoves;
    std::set<bool> buttonLive, buttonBoughtFace;
    bool buttonAway = false, buttonPressable = false;
    float leastGap = 1e9f, mostGap = -1e9f;  // from the button to the frame's left edge, once both are still
    // The art of the game's kind, and how its empty portholes were drawn.
    bool opening = false, wonTitle = false, boughtTitle = false, wonBacking = false, boughtBacking = false;
    bool wheel = false, redPortholes = false, clearPortholes = false;
    // The result board was seen over the grid, and over the deck's reels.
    bool resultOverGrid = false, resultOverReels = false, wonResult = false, boughtResult = false;
    std::set<int> sweptRows;  // a streak ran along the row while it was lit
    bool sweepUnlit = false;  // or while no row light was up
};

class AnchorOdysseyPlusBars : public AnchorOdysseyPlusRound {
protected:
    BarsSeen WatchBarsUntilTheEnd(const std::function<bool()>& done) {
        BarsSeen seen;
        const auto watch = [&] {
            if (const Node* node = Scenes::FindNode("ReSpinBar", true); node != nullptr && node->ActiveSelf()) {
                const auto& bar = node->Get<anchor_odyssey_plus::SpinBar>();
                seen.wonOpened = true;
                seen.wonLabels.insert(bar.Lit());
                seen.result = seen.result || bar.ShowsResult();
            }
            if (const Node* node = Scenes::FindNode("ReSpinBarBuyFree", true); node != nullptr && node->ActiveSelf()) {
                const auto& bar = node->Get<anchor_odyssey_plus::SpinBar>();
                seen.boughtOpened = true;
                seen.boughtLabels.insert(bar.Lit());
                seen.result = seen.result || bar.ShowsResult();
            }
            const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
            if (art.ResultShows(false) || art.ResultShows(true)) {
                seen.resultOverGrid = seen.resultOverGrid || Scenes::FindNode("WatchGame", true)->ActiveInHierarchy();
                seen.resultOverReels = seen.resultOverReels || Scenes::FindNode("Reels", true)->ActiveInHierarchy();
                seen.wonResult = seen.wonResult || art.ResultShows(false);
                seen.boughtResult = seen.boughtResult || art.ResultShows(true);
            }
            seen.opening = seen.opening || art.OpeningShows();
            seen.wonTitle = seen.wonTitle || art.TitleShows(false);
            seen.boughtTitle = seen.boughtTitle || art.TitleShows(true);
            seen.wonBacking = seen.wonBacking || art.BackingShows(false);
            seen.boughtBacking = seen.boughtBacking || art.BackingShows(true);
            seen.wheel = seen.wheel || art.WheelShows();
            const Node* lights = Scenes::FindNode("RowLights", true);
            for (int row = 0; row < 6; ++row) {
                if (!art.Sweeps(row)) continue;
                seen.sweptRows.insert(row);
                seen.sweepUnlit = seen.sweepUnlit || lights == nullptr || lights->ChildCount() == 0;
            }
            if (const HoldBoard* board = Scenes::Find<HoldBoard>(); board != nullptr) {
                for (int cell = 0; cell < board->reels->grid().CellCount(); ++cell) {
                    const CellView& view = board->reels->Cell(cell);
                    const Node& picture = view.icon->GetNode();
                    if (view.Symbol() != kEmptyPorthole || !picture.ActiveInHierarchy()) continue;
                    const bool shiny = picture.Child("PortholeShine").ActiveSelf();
                    const bool red = std::abs(picture.color.g - 118 / 255.f) < 1e-3f &&
                                     std::abs(picture.color.a - 155 / 255.f) < 1e-3f && picture.color.r == 1;
                    seen.redPortholes = seen.redPortholes || (red && !shiny);
                    seen.clearPortholes = seen.clearPortholes || (!red && shiny);
                }
            }
            if (const Node* node = Scenes::FindNode("GridFrame", true); node != nullptr && node->ActiveInHierarchy()) {
                const auto& frame = node->Get<anchor_odyssey_plus::GridFrame>();
                seen.bought = frame.Bought();
                if (frame.State() > 0) seen.frameSteps.insert(frame.State());
                if (const TrackEntry* heave = frame.frame->Current(0)) seen.heaves.insert(heave->Name());
                if (const TrackEntry* glow = frame.glow->Current(0)) seen.glows.insert(glow->Name());
                const Node& button = *Scenes::FindNode("BuyButton", true);
                const auto& look = button.Get<anchor_odyssey_plus::BuyButton>();
                seen.buttonAway = seen.buttonAway || !button.ActiveInHierarchy();
                seen.buttonPressable = seen.buttonPressable || button.Get<Button>().IsInteractable();
                seen.buttonMoves.insert(look.Move());
                seen.buttonLive.insert(look.DrawnLive());
                seen.buttonBoughtFace.insert(look.ShowsBought());
                const Node& rim = frame.frame->GetNode().Child("Rim");
                if (look.Move() == frame.State() && button.Get<Animator>().NormalizedTime() >= 1 &&
                    !Tweens::IsTweening(rim)) {
                    const float gap = node->WorldPosition().x - rim.size.x / 2 - button.WorldPosition().x;
                    seen.leastGap = std::min(seen.leastGap, gap);
                    seen.mostGap = std::max(seen.mostGap, gap);
                }
            }
            return done();
        };
        WaitUntil("the normal game", watch, kGameTimeout);
        return seen;
    }
};

TEST_F(AnchorOdysseyPlusBars, TheWonGamesBarCountsThreeAndTheFrameHeavesForEachAddedRow) {
    Deal("grows-to-six-rows");
    Tap("SpinButton");
    WaitUntil("the watch game", InWatchGame, kGameTimeout);
    const BarsSeen seen = WatchBarsUntilTheEnd([this] { return BackToNormal() && Game().IsAtRest(); });
    EXPECT_TRUE(seen.wonOpened);
    EXPECT_FALSE(seen.boughtOpened);
    EXPECT_FALSE(seen.bought);
    EXPECT_TRUE(seen.wonLabels.contains(3));
    EXPECT_LE(*seen.wonLabels.rbegin(), 3);
    EXPECT_TRUE(seen.result) << "the bar shows the win at the end";
    EXPECT_EQ(seen.frameSteps, (std::set<int>{1, 2, 3}));
    const std::set<std::string> clips{"in_1", "in_2", "in_3"};
    EXPECT_EQ(seen.heaves, clips);
    EXPECT_EQ(seen.glows, clips);
    const auto& frame = Scenes::FindNode("GridFrame", true)->Get<anchor_odyssey_plus::GridFrame>();
    EXPECT_EQ(frame.State(), 0);
    EXPECT_FALSE(Scenes::FindNode("ReSpinBar", true)->ActiveSelf());

    EXPECT_FALSE(seen.buttonAway) << "the buy button stays in view";
    EXPECT_FALSE(seen.buttonPressable);
    EXPECT_EQ(seen.buttonMoves, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(seen.buttonLive, std::set<bool>{false}) << "a won game's button is dimmed";
    EXPECT_EQ(seen.buttonBoughtFace, std::set<bool>{false});
    ASSERT_LE(seen.leastGap, seen.mostGap) << "the button was seen at rest";
    EXPECT_LT(seen.mostGap - seen.leastGap, 2) << "it keeps its distance to the frame as the frame comes in";
    const auto& look = Scenes::FindNode("BuyButton", true)->Get<anchor_odyssey_plus::BuyButton>();
    EXPECT_EQ(look.Move(), 0);

    EXPECT_TRUE(seen.opening);
    EXPECT_TRUE(seen.wonTitle && seen.wonBacking && seen.wheel) << "dressed as a won game";
    EXPECT_FALSE(seen.boughtTitle || seen.boughtBacking);
    EXPECT_TRUE(seen.redPortholes) << "its empty portholes are red glass, without shine";
    EXPECT_FALSE(seen.clearPortholes);
    const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
    EXPECT_TRUE(seen.sweptRows.contains(0) && seen.sweptRows.contains(1) && seen.sweptRows.contains(2))
        << "each row that grew the grid was swept";
    EXPECT_FALSE(seen.sweepUnlit) << "a sweep runs only in its row's light";
    for (int row = 0; row < 6; ++row) EXPECT_FALSE(art.Sweeps(row)) << "row " << row << " is swept no more";
    EXPECT_FALSE(art.TitleShows(false) || art.BackingShows(false) || art.WheelShows() || art.OpeningShows());
    EXPECT_FLOAT_EQ(Scenes::FindNode("Logo", true)->alpha, 1) << "the logo is back";
    EXPECT_TRUE(seen.resultOverReels && !seen.resultOverGrid) << "the result board stands over the deck's reels";
    EXPECT_TRUE(seen.wonResult && !seen.boughtResult) << "on a won game's board";
    EXPECT_FALSE(art.ResultShows(false)) << "which is gone after";
}

TEST_F(AnchorOdysseyPlusBars, ABoughtGamesBarHasFiveLabelsAndOpensWithoutACount) {
    Deal("buy");
    BuyAndSpin();
    WaitUntil("the bar", [] { return Sight::Find("ReSpinBarBuyFree") != nullptr; }, kGameTimeout);
    const auto& bar = Scenes::FindNode("ReSpinBarBuyFree", true)->Get<anchor_odyssey_plus::SpinBar>();
    EXPECT_EQ(bar.LabelCount(), 5);
    EXPECT_EQ(bar.Lit(), 0) << "it opens without a count";
    const BarsSeen seen = WatchBarsUntilTheEnd([this] { return BackToNormal() && Game().IsAtRest(); });
    EXPECT_FALSE(seen.wonOpened);
    EXPECT_TRUE(seen.bought) << "the frame is dressed for a bought game";
    EXPECT_GT(*seen.boughtLabels.rbegin(), 0);
    EXPECT_TRUE(seen.result);
    EXPECT_EQ(seen.buttonLive, std::set<bool>{true}) << "a bought game's button looks live";
    EXPECT_FALSE(seen.buttonPressable) << "but takes no tap";
    EXPECT_EQ(seen.buttonBoughtFace, std::set<bool>{true});
    const auto& look = Scenes::FindNode("BuyButton", true)->Get<anchor_odyssey_plus::BuyButton>();
    EXPECT_FALSE(look.ShowsBought()) << "the usual face is back";
    EXPECT_FALSE(look.DrawnLive());

    EXPECT_TRUE(seen.boughtTitle && seen.boughtBacking) << "dressed as a bought game";
    EXPECT_FALSE(seen.wonTitle || seen.wonBacking || seen.wheel);
    EXPECT_TRUE(seen.clearPortholes) << "its empty portholes keep their glass";
    EXPECT_FALSE(seen.redPortholes);
    EXPECT_TRUE(seen.boughtResult && !seen.wonResult) << "its result board is a bought game's";
}

// The result board's total grows in over its first half second and is opaque from the first second; at 4 s the board,
// its total and the backdrop go.
TEST_F(AnchorOdysseyPlusRound,
       TheResultBoardsTotalGrowsInAndGoesWithTheBackdropAfterFourSecondsAndTheBoardWithTheGame) {
    Deal("watch-game");
    Tap("SpinButton");
    const auto& art = Scenes::FindNode("FreeArt", true)->Get<anchor_odyssey_plus::FreeArt>();
    WaitUntil("the result board", [&] { return art.ResultShows(false); }, kGameTimeout);
    struct Moment {
        double at;
        float scaleFrom, scaleTo, alphaFrom, alphaTo;
        bool total, board;
    };
    const Moment moments[] = {
        {0.25, 0.4f, 0.6f, 0.2f, 0.3f, true, true},
        {0.75, 1, 1, 0.7f, 0.8f, true, true},
        {1.5, 1, 1, 1, 1, true, true},
        {3.8, 1, 1, 1, 1, true, true},
        {4.2, 1, 1, 1, 1, false, true},
        {5.2, 1, 1, 1, 1, false, false},
    };
    double waited = 0;
    for (const Moment& moment : moments) {
        Wait(moment.at - waited);
        waited = moment.at;
        SCOPED_TRACE(moment.at);
        const auto look = art.Result();
        EXPECT_EQ(look.total, moment.total);
        EXPECT_EQ(look.backdrop, moment.total);
        EXPECT_EQ(art.ResultShows(false), moment.board);
        if (moment.total) {
            EXPECT_GE(look.scale, moment.scaleFrom);
            EXPECT_LE(look.scale, moment.scaleTo);
            EXPECT_GE(look.alpha, moment.alphaFrom);
            EXPECT_LE(look.alpha, moment.alphaTo);
        }
    }
}

// The buy button's price is drawn smaller and flatter the longer it is, within the same box; the dialog's keeps its
// size. The price is plain, in thousands with "k" from 100000 on.
TEST_F(AnchorOdysseyPlusRound, TheBuyButtonsPriceShrinksByItsLength) {
    struct Case {
        double price;
        std::string text;
        Vec2 scale;
    };
    const Case cases[] = {
        {50, "50", {0.8f, 0.7f}},
        {12500, "12500", {0.8f, 0.7f}},
        {2500.5, "2500.5", {0.5f, 0.65f}},
        {99999.5, "99999.5", {0.5f, 0.65f}},
        {12345.67, "12345.67", {0.44f, 0.6f}},
        {123456, "123.456k", {0.44f, 0.6f}},
        {1234567, "1234.567k", {0.44f, 0.6f}},
        {12345678, "12345.678k", {0.36f, 0.55f}},
    };
    const Node& price = *Scenes::FindNode("BuyPrice", true);
    const Vec2 box = price.size * Vec2(price.scale.x, price.scale.y);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MainUser().TotalBet = c.price / Room().IndepGameBetMulti;
        Wait(0.1);
        ASSERT_EQ(TextOf("BuyPrice"), c.text);
        EXPECT_FLOAT_EQ(price.scale.x, c.scale.x);
        EXPECT_FLOAT_EQ(price.scale.y, c.scale.y);
        EXPECT_NEAR(price.size.x * price.scale.x, box.x, 0.01) << "the box keeps its width";
        EXPECT_NEAR(price.size.y * price.scale.y, box.y, 0.01);
        EXPECT_EQ(Scenes::FindNode("BuyDialogPrice", true)->Get<Text>().GetText(), c.text);
    }
}

// The side panel lays out its backing, its shell of bars, the title and the result board for the way the screen
// stands, and changes when it turns.
TEST_F(AnchorOdysseyPlusRound, TheWatchGamesPanelHasALayoutForEachWayTheScreenStands) {
    struct Layout {
        Orientation orientation;
        float backingHeight;
        Vec2 shell;
        float board;
        float title;
        Vec2 titleAt;
    };
    const Layout layouts[] = {
        {Orientation::Vertical, 3.2f, {0, -265}, 1, 1.2f, {-139, 421}},
        {Orientation::Horizontal, 1, {0, 0}, 0.8f, 1, {0, 242}},
    };
    const Node& panel = *Scenes::FindNode("MiniGamePanel", true);
    const Node& title = *Scenes::FindNode("FreeTitle", true);
    ASSERT_EQ(title.Parent(), &panel);
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.orientation == Orientation::Vertical ? "upright" : "flat");
        UserInterfaceInfo().GameOientation = layout.orientation;
        Wait(0.1);
        EXPECT_FLOAT_EQ(panel.Child("MiniGamePanelBG").scale.y, layout.backingHeight);
        EXPECT_FLOAT_EQ(panel.Child("MiniGamePanelBG").scale.x, 1);
        EXPECT_EQ(panel.Child("MiniGamePanelShell").position.XY(), layout.shell);
        EXPECT_FLOAT_EQ(Scenes::FindNode("ResultPanel", true)->scale.x, layout.board);
        EXPECT_FLOAT_EQ(title.scale.x, layout.title);
        EXPECT_EQ(title.position.XY(), layout.titleAt);
    }
}

// The celebration's music-only level: the big-win song, no big-win art, and the stage ends when its time is up. No
// round asks for it, so the test starts it.
struct CelebrationStarter : SlotGame {
    using SlotGame::CelebratAnim_Start;
};

TEST_F(AnchorOdysseyPlusRound, TheMusicOnlyCelebrationPlaysTheSongAlone) {
    const AudioTag bigWin("AnchorOdysseyPlus_MegaWin");
    SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the reels", [this] { return !Game().IsAtRest(); }, 5);
    constexpr int kMusicOnly = -10;
    (game.*&CelebrationStarter::CelebratAnim_Start)(kMusicOnly, 2, 0);
    EXPECT_TRUE(game.winShow->AwardEnd) << "the stage runs";
    EXPECT_FALSE(game.mBigWinArtController->IsOpen) << "no big-win art";
    WaitUntil("the big-win song", [&] { return GameAudio().IsSpecialSongPlaying(bigWin); }, 10);
    WaitUntil("the stage's end", [&] { return !game.winShow->AwardEnd; }, 5);
}

// A purchase that brought no watch game: its round takes the price off the shown credit as it starts, as any bought
// round does, and the win's count settles the credit to the server's, which gave the price back; the history row
// charges nothing, and the next spin is an ordinary one.
TEST_F(AnchorOdysseyPlusRound, APurchaseWithoutTheWatchGameIsGivenBackAndEndsTheBoughtMode) {
    Deal("buy-without-watch-game");
    const double before = Server().account().balance;
    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    BuyAndSpin();
    WaitUntil("the bought round", [] { return !Round().SlotInfo.empty() && Round().IndepGameMode == 0; }, kGameTimeout);
    EXPECT_NEAR(MainUser().ArtCredit(), before - price, 0.005)
        << "the price leaves the shown credit as the round starts";
    WaitUntil("the end", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    EXPECT_NEAR(Server().account().balance, before + Game().ServerWin(), 0.005);
    EXPECT_EQ(Server().account().history.at(GameKind::AnchorOdysseyPlus).back().TotalBet, 0)
        << "the row charges nothing";
    ExpectCreditSettled();
    Tap("SpinButton");
    WaitUntil("a spin", [this] { return Game().IsAtRest(); }, kGameTimeout);
    const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
    const auto bet = std::ranges::find_if(requests.rbegin(), requests.rend(), [](const GameData& request) {
        return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
    });
    ASSERT_NE(bet, requests.rend());
    EXPECT_EQ(bet->betInfo->GameMode, 0) << "the spin after is not bought";
}

// In a bought game the watch cells end the wait for the round, as the cells do in any other.
TEST_F(AnchorOdysseyPlusRound, ABoughtGamesWatchCellsEndTheWaitForItsRound) {
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    BuyAndSpin();
    WaitUntil("the bet", [] { return Flags().WaitServerLock; }, 5);
    Wait(0.5);
    ASSERT_TRUE(Flags().WaitServerLock) << "nothing has come";
    Round().LeftWild_X = {3, 7};
    WaitUntil("the end of the wait", [] { return !Flags().WaitServerLock && Flags().IsOpenGame; }, 1);
}

// A purchase arms the next spin: nothing goes out by itself, the spin button is dead while the bubble shows, and its
// tap after that starts the bought game.
TEST_F(AnchorOdysseyPlusRound, APurchaseWaitsForTheSpinButton) {
    Deal("buy");
    Buy();
    EXPECT_FALSE(Flags().準備完成) << "the spin button waits for the bubble";
    Wait(3);
    EXPECT_TRUE(Flags().準備完成);
    EXPECT_EQ(Game().PaidRounds(), 0) << "nothing goes out by itself";
    EXPECT_TRUE(InWatchGame()) << "the purchase stands";
    Tap("SpinButton");
    WaitUntil("the bought game's bar", [] { return Sight::Find("ReSpinBarBuyFree") != nullptr; }, kGameTimeout);
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// A confirmed purchase stands until the spin sends it, at the price of the bet then: a credit that has fallen below
// the price meanwhile does not drop it.
TEST_F(AnchorOdysseyPlusRound, APurchaseGoesOutWithTheSpinWhateverTheCreditHasComeTo) {
    Deal("buy");
    Buy();
    Wait(3);
    const double price = Room().GetBetUnitValue() * MainUser().LineCount * Room().IndepGameBetMulti;
    MainUser().SetCurCredit(price - 1);
    Wait(0.5);
    EXPECT_TRUE(InWatchGame()) << "the purchase was dropped before the spin";
    Tap("SpinButton");
    WaitUntil("the bet", [] { return Flags().WaitServerLock || Flags().IsOpenGame; }, kGameTimeout);
    const auto requests = Server().Requests(OperationCode::RoomActorActionUpdate);
    const auto bet = std::ranges::find_if(requests.rbegin(), requests.rend(), [](const GameData& request) {
        return request.actorUpdataCode == ActorUpdataCode::UpdateBetInfo;
    });
    ASSERT_NE(bet, requests.rend());
    ASSERT_TRUE(bet->betInfo);
    EXPECT_EQ(bet->betInfo->GameMode, 1);
    EXPECT_NEAR(bet->betInfo->IndepPlayInfo, price, 0.005);
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// The frame of a reel held for a third watch, its sound and the veil over the other reels come as the reel before it
// lands; the frame stays until the held reel lands, and the veil until the last reel has. The landed watches stand
// above the veil.
TEST_F(AnchorOdysseyPlusRound, AHeldReelsFrameAndVeilComeAsTheReelBeforeLandsAndGoAsItLands) {
    const AudioTag hint("AnchorOdysseyPlus_HintAxis");
    ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    const Node& frame = *Scenes::FindNode("Reel4Hint", true);
    const Node& veil = *Scenes::FindNode("WarningMask", true);
    struct Times : Object {
        std::map<int, double> landed, held;
        bool frameAtStop = false;
    } times;
    SoundPlays plays;
    reels.onLanded.Subscribe(times, [&](int reel) { times.landed[reel] = Time::Now(); });
    reels.onHold.Subscribe(times, [&](int reel) { times.held[reel] = Time::Now(); });
    reels.onToldToStop.Subscribe(times, [&](int reel) {
        if (reel == 4) times.frameAtStop = frame.ActiveSelf();
    });
    Deal("two-watches");  // watches on cells 2 and 10, reels 0 and 3
    Tap("SpinButton");
    WaitUntil("the spin", [&] { return !reels.AtRest(); }, kGameTimeout);
    WaitUntil("the hold", [&] { return times.held.contains(4); }, kGameTimeout);
    EXPECT_EQ(plays.Of(hint), 1);
    EXPECT_TRUE(veil.ActiveSelf());
    for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
        const bool above = reels.grid().ReelOf(cell) == 4 || cell == 2 || cell == 10;
        EXPECT_NE(veil.Child(fmt::format("Veil{}", cell)).ActiveSelf(), above) << "cell " << cell;
    }
    WaitUntil("the reels", [&] { return reels.AtRest(); }, kGameTimeout);
    EXPECT_EQ(times.held.size(), 1u) << "reel 4 alone is held";
    EXPECT_NEAR(times.held[4], times.landed.at(3), 1e-6) << "as reel 3 lands";
    EXPECT_TRUE(times.frameAtStop) << "the frame outlasts the order to stop";
    EXPECT_FALSE(frame.ActiveSelf());
    EXPECT_FALSE(veil.ActiveSelf()) << "gone with the last reel";
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
}

// The first watch of each reel rings once as it lands, or swings once two are in; as the second comes in, one that has
// rung starts to swing too. The last reel's, and every watch of a turbo spin, come on once, still and silent. A reel
// held for a third watch fades the deck's music.
TEST_F(AnchorOdysseyPlusRound, LandedWatchesRingOrSwingAndAHeldReelFadesTheDecksMusic) {
    const AudioTag hit("AnchorOdysseyPlus_WatchHit");
    const AudioTag swing("AnchorOdysseyPlus_WatchSwing");
    const AudioTag deck("AnchorOdysseyPlus_NormalBGM");
    struct Case {
        const char* scenario;
        bool turbo;
        int hits, swings;  // below 0: not counted, the board may hold more watches than its scenario puts there
        std::set<int> swinging, still;
        bool held;
    };
    // Only the watches on cells 2 and 10 (reels 0 and 3); watches on 0, 7 and 14 (reels 0, 2 and 4) among others.
    for (const Case& each :
         {Case{"two-watches", false, 1, 1, {2, 10}, {}, true}, Case{"watch-game", false, -1, -1, {0, 7}, {14}, true},
          Case{"watch-game", true, 0, 0, {}, {0, 7, 14}, false}}) {
        SCOPED_TRACE(fmt::format("{}{}", each.scenario, each.turbo ? ", turbo" : ""));
        UserInterfaceInfo().IsQuick = each.turbo;
        const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
        SoundPlays plays;
        std::set<int> swinging, comingOn;
        bool deckFaded = false;
        Deal(each.scenario);
        Tap("SpinButton");
        WaitUntil("the spin", [&] { return !reels.AtRest(); }, kGameTimeout);
        WaitUntil(
            "the reels",
            [&] {
                for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
                    const auto* clip = reels.Cell(cell).icon->GetNode().Find<Animator>();
                    if (clip != nullptr && clip->IsIn("Swing")) swinging.insert(cell);
                    if (clip != nullptr && clip->IsIn("On")) comingOn.insert(cell);
                }
                deckFaded = deckFaded || !GameAudio().IsSpecialSongPlaying(deck);
                return reels.AtRest();
            },
            kGameTimeout);
        // The reels may come to rest in the frame that the last of them lands in.
        Wait(0.1);
        for (const int cell : each.still) {
            const auto* clip = reels.Cell(cell).icon->GetNode().Find<Animator>();
            if (clip != nullptr && clip->IsIn("On")) comingOn.insert(cell);
        }
        if (each.hits >= 0) {
            EXPECT_EQ(plays.Of(hit), each.hits);
            EXPECT_EQ(plays.Of(swing), each.swings);
            EXPECT_EQ(swinging, each.swinging);
        }
        for (const int cell : each.swinging) EXPECT_TRUE(swinging.contains(cell)) << "cell " << cell << " swings";
        for (const int cell : each.still) {
            EXPECT_FALSE(swinging.contains(cell)) << "cell " << cell << " is still";
            // The first watch of its reel, the one that the reel hands on.
            const Cells ofReel = reels.grid().CellsOf(reels.grid().ReelOf(cell));
            if (*std::ranges::find(ofReel, kWatch, [&](int at) { return reels.mResult.at(at); }) == cell) {
                EXPECT_TRUE(comingOn.contains(cell)) << "cell " << cell << " comes on";
            }
        }
        for (const int cell : each.swinging) EXPECT_FALSE(comingOn.contains(cell)) << "cell " << cell << " swings";
        EXPECT_EQ(deckFaded, each.held);
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        for (int cell = 0; cell < reels.grid().CellCount(); ++cell) {
            const auto* clip = reels.Cell(cell).icon->GetNode().Find<Animator>();
            EXPECT_TRUE(clip == nullptr || !clip->IsIn("Swing")) << "cell " << cell << " still swings";
        }
    }
    UserInterfaceInfo().IsQuick = false;
}

// Into the watch game the line win counts into the shown win and the credit; the watches' scores wait for its end.
TEST_F(AnchorOdysseyPlusRound, TheLineWinIsInTheCreditThroughTheWatchGame) {
    const double before = MainUser().ArtCredit();
    Deal("watch-game-and-line");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const double lineWin = MainUser().ArtWinCredit();
    EXPECT_GT(lineWin, 0);
    EXPECT_LT(lineWin, Game().ServerWin());
    EXPECT_NEAR(MainUser().ArtCredit(), before - MainUser().TotalBet + lineWin, 0.005);
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
    ExpectCreditSettled();
}

// While the reels spin the wild runs past only on the second and fourth reels, and a watch running past carries a
// credit, never the largest; the grid's cells run only empty portholes and watches past.
TEST_F(AnchorOdysseyPlusRound, WhatRunsPastOnTheReelsAndOnTheGrid) {
    const auto looks = [](const std::string& symbol) {
        std::vector<Sprite> sprites;
        for (const std::string& name : {symbol, symbol + "_Blur"}) {
            if (Sprite sprite = TryFindSprite(name)) sprites.push_back(sprite);
        }
        return sprites;
    };
    const std::vector<Sprite> wild = looks("Symbol11");
    std::vector<Sprite> gridLooks = looks("Symbol12");
    for (const Sprite& sprite : looks(fmt::format("Symbol{}", kEmptyPorthole))) gridLooks.push_back(sprite);
    const auto is = [](const Sprite& sprite, const std::vector<Sprite>& among) {
        return std::ranges::find(among, sprite) != among.end();
    };
    struct Seen {
        std::set<int> wildReels;
        std::set<std::string> labels;
        int pictures = 0, others = 0;
    };
    const auto watchRunning = [&](const ReelSet& set, Seen& seen, bool grid) {
        for (int index = 0; index < set.ReelCount(); ++index) {
            const Reel& reel = set.ReelAt(index);
            if (!reel.IsSpinning()) continue;
            for (int passer = 0; passer < reel.PasserCount(); ++passer) {
                const Image& picture = reel.PasserAt(passer);
                if (!picture.GetNode().ActiveInHierarchy() || !picture.sprite) continue;
                ++seen.pictures;
                if (grid && !is(picture.sprite, gridLooks)) ++seen.others;
                if (!grid && is(picture.sprite, wild)) seen.wildReels.insert(index);
                const Node* label = picture.GetNode().FindChild("PassLabel");
                if (label != nullptr && label->ActiveSelf()) seen.labels.insert(label->Get<Text>().GetText());
            }
        }
    };
    Seen reels, grid;
    Deal("drops");
    Tap("SpinButton");
    const ReelSet& main = *Scenes::Find<SlotGame>()->reels;
    WaitUntil("the spin", [&] { return !main.AtRest(); }, kGameTimeout);
    WaitUntil("the reels", [&] { return watchRunning(main, reels, false), main.AtRest(); }, kGameTimeout);
    // Wilds run past the second and fourth reels only; one spin need not show them on both.
    const std::set<int> wildReels{1, 3};
    EXPECT_FALSE(reels.wildReels.empty());
    EXPECT_TRUE(std::ranges::includes(wildReels, reels.wildReels));
    EXPECT_FALSE(reels.labels.empty());
    EXPECT_FALSE(reels.labels.contains("500"));
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const ReelSet& cells = *Scenes::Find<HoldBoard>(true)->reels;
    WaitUntil(
        "the normal game",
        [&] {
            if (Sight::Find("WatchGrid") != nullptr) watchRunning(cells, grid, true);
            return BackToNormal() && Game().IsAtRest();
        },
        kGameTimeout);
    EXPECT_GT(grid.pictures, 0);
    EXPECT_EQ(grid.others, 0) << "only empty portholes and watches";
}

// In a bought watch game as in a won one, the empty portholes that run past a spinning cell are the red glass, and
// the watches white.
TEST_F(AnchorOdysseyPlusRound, TheGridRunsRedEmptyPortholesInABoughtGameToo) {
    Deal("buy");
    BuyAndSpin();
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const ReelSet& cells = *Scenes::Find<HoldBoard>(true)->reels;
    const std::string porthole = fmt::format("Symbol{}", kEmptyPorthole);
    const std::array empty{TryFindSprite(porthole), TryFindSprite(porthole + "_Blur")};
    int red = 0, white = 0, otherwise = 0;
    WaitUntil(
        "the normal game",
        [&] {
            for (int index = 0; Sight::Find("WatchGrid") != nullptr && index < cells.ReelCount(); ++index) {
                const Reel& reel = cells.ReelAt(index);
                for (int passer = 0; reel.IsSpinning() && passer < reel.PasserCount(); ++passer) {
                    const Image& picture = reel.PasserAt(passer);
                    if (!picture.GetNode().ActiveInHierarchy() || !picture.sprite) continue;
                    const Color tint = picture.GetNode().color;
                    const bool glass = std::abs(tint.g - 118 / 255.f) < 1e-3f && std::abs(tint.a - 155 / 255.f) < 1e-3f;
                    const bool blank = tint.r == 1 && tint.g == 1 && tint.b == 1 && tint.a == 1;
                    if (std::ranges::find(empty, picture.sprite) != empty.end()) {
                        ++(glass ? red : otherwise);
                    } else {
                        ++(blank ? white : otherwise);
                    }
                }
            }
            return BackToNormal() && Game().IsAtRest();
        },
        kGameTimeout);
    EXPECT_GT(red, 0);
    EXPECT_GT(white, 0);
    EXPECT_EQ(otherwise, 0);
}

// In each free spin a watch shows up as its cell stops in the cell it falls from, above where it comes to rest in its
// column, and it falls after every cell has stopped; a cell that stops without a watch sounds the reel's stop.
TEST_F(AnchorOdysseyPlusRound, AFreeSpinsWatchesShowUpWhereTheyFallFromAndEmptyCellsSoundTheirStop) {
    const AudioTag spin("AnchorOdysseyPlus_FreeRollStart");
    const AudioTag stop("AnchorOdysseyPlus_RollStop");
    Deal("drops");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const HoldBoard& board = *Scenes::Find<HoldBoard>(true);
    const Grid& grid = board.reels->grid();
    const std::vector<int> perRound = Round().EnemyFightMove;
    const std::vector<int> cells = Round().LeftWild_X;
    // What the cells stop on is known as they start.
    const auto watches = [&] {
        std::set<int> shown;
        for (int cell = 0; cell < grid.CellCount(); ++cell) {
            if (board.reels->mResult.at(cell) == kWatch) shown.insert(cell);
        }
        return shown;
    };
    SoundPlays plays;
    std::set<int> before = watches();
    bool spinning = false, someHigher = false;
    std::size_t round = 0;
    std::size_t next = perRound.empty() ? 0 : perRound.front();
    WaitUntil(
        "the result",
        [&] {
            if (board.reels->AtRest()) {
                spinning = false;
                before = watches();
                return Sight::Find("WatchGrid") == nullptr;
            }
            if (std::exchange(spinning, true) || ++round >= perRound.size()) return false;
            // Column by column, no more new watches than land there, none below where it comes to rest; one that
            // falls from a cell that holds a watch already shows up only as it falls.
            std::array<std::vector<int>, 5> landing, shown;
            for (int k = 0; k < perRound[round]; ++k, ++next) {
                landing[cells.at(next) % 5].push_back(cells.at(next) / 5);
            }
            for (const int cell : watches()) {
                if (!before.contains(cell)) shown[grid.ReelOf(cell)].push_back(grid.MaxRows() - 1 - grid.RowOf(cell));
            }
            for (int column = 0; column < 5; ++column) {
                std::ranges::sort(landing[column]);
                std::ranges::sort(shown[column]);
                EXPECT_LE(shown[column].size(), landing[column].size()) << "round " << round << ", column " << column;
                for (std::size_t k = 0; k < std::min(shown[column].size(), landing[column].size()); ++k) {
                    EXPECT_GE(shown[column][k], landing[column][k]);
                    someHigher = someHigher || shown[column][k] > landing[column][k];
                }
            }
            return false;
        },
        kGameTimeout);
    EXPECT_GT(plays.Of(spin), 0);
    EXPECT_GE(plays.Of(stop), plays.Of(spin)) << "the empty cells of each spin sound their stop";
    EXPECT_TRUE(someHigher) << "a watch fell";
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// Each reel that stops starts its stop sound again, though the one before still plays.
TEST_F(AnchorOdysseyPlusRound, EveryReelsStopSoundsAgain) {
    const AudioTag stop("AnchorOdysseyPlus_RollStop");
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    SoundPlays plays;
    Deal("line");
    Tap("SpinButton");
    WaitUntil("the spin", [&] { return !reels.AtRest(); }, kGameTimeout);
    WaitUntil("the reels", [&] { return reels.AtRest(); }, kGameTimeout);
    EXPECT_EQ(plays.Of(stop), reels.grid().Reels());
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
}

// The win counts up by its hundredth and half a bet unit a tick. A win under eight times the bet has no celebration:
// the round ends a tenth of a second after the count, and a tap as a celebration starts ends it at once.
TEST_F(AnchorOdysseyPlusRound, TheScoresPaceFollowsTheWin) {
    SlotGame& game = *Scenes::Find<SlotGame>();
    Deal("line");
    Tap("SpinButton");
    WaitUntil("the count-up", [] { return MainUser().ArtWinCredit() > 0; }, kGameTimeout);
    const double win = Game().ServerWin();
    ASSERT_LT(win, 8 * MainUser().TotalBet) << "a win without a celebration";
    const double counted = MainUser().ArtWinCredit();
    Frame();
    if (MainUser().ArtWinCredit() < win) {
        EXPECT_NEAR(MainUser().ArtWinCredit() - counted, win / 100 + 0.5 * Room().GetBetUnitValue(), 1e-6);
    }
    WaitUntil("the count's end", [&] { return MainUser().ArtWinCredit() >= win; }, kGameTimeout);
    const double countedAt = Time::Now();
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, kGameTimeout);
    EXPECT_LT(Time::Now() - countedAt, 0.35) << "no hold for the small win";

    Deal("big-win");
    Tap("SpinButton");
    WaitUntil("the celebration", [&] { return game.mBigWinArtController->IsOpen; }, kGameTimeout);
    Tap("SpinButton");
    Wait(0.1);
    EXPECT_FALSE(game.mBigWinArtController->IsOpen) << "the tap ends it";
    WaitUntil("the end", [this] { return Game().IsAtRest(); }, 1);
}

// Auto buy buys the next game half a second into the celebration that ends a watch game, bought or won, which runs a
// second longer. A watch game is no round in play, but the records hold its round back until the celebration.
TEST_F(AnchorOdysseyPlusRound, AutoBuyBuysHalfASecondIntoASecondLongerCelebration) {
    const SlotGame& game = *Scenes::Find<SlotGame>();
    for (const bool bought : {true, false}) {
        SCOPED_TRACE(bought ? "bought" : "won");
        UserInterfaceInfo().IsBuyIndepGame = true;
        if (bought) {
            Deal("buy");
            BuyAndSpin();
        } else {
            Deal("watch-game");
            Tap("SpinButton");
        }
        WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
        EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "no round in play";
        EXPECT_TRUE(anchor_odyssey_plus::HistorySpoiler()) << "its record held back";
        WaitUntil("its end", OutOfTheWatchGame, kGameTimeout);
        const double ended = Time::Now();
        EXPECT_FALSE(UserInterfaceInfo().IsPlaying);
        EXPECT_FALSE(anchor_odyssey_plus::HistorySpoiler()) << "its record shows through the celebration";
        const float celebration = GetAwardShowTime(GetAwardShowType(GetWinCredit_OnlySlot()));
        WaitUntil("the next purchase", InWatchGame, 5);
        EXPECT_NEAR(Time::Now() - ended, 0.5, 0.1);
        EXPECT_FALSE(Flags().準備完成) << "the spin button waits while the bubble shows";
        EXPECT_TRUE(game.winShow->AwardEnd) << "during the celebration";
        WaitUntil("the celebration's end", [&] { return !game.winShow->AwardEnd; }, 40);
        EXPECT_NEAR(Time::Now() - ended, celebration + 1, 0.1);
        UserInterfaceInfo().IsBuyIndepGame = false;
        WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
        ExpectCreditSettled();
    }
}

// The opening spin's watches fall from where they stood on the reels to the bottom cell of their column, with the
// drop's sound; 1.1 s after they begin, each is shown in the cell it rests in. A watch on the bottom row stays put.
TEST_F(AnchorOdysseyPlusRound, TheOpeningSpinsWatchesFallToTheBottomOfTheirColumn) {
    const AudioTag drop("AnchorOdysseyPlus_WatchDrop");
    const AudioTag freeSpin("AnchorOdysseyPlus_FreeRollStart");
    Deal("watch-game");  // watches on the top row of reel 0, the middle of reel 2 and the bottom of reel 4
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const ReelSet& cells = *Scenes::Find<HoldBoard>(true)->reels;
    const Grid& grid = cells.grid();
    const auto at = [&](int column, int rowFromBottom) {
        return grid.Cell(column, grid.MaxRows() - 1 - rowFromBottom);
    };
    std::vector<Vec3> home;
    for (int cell = 0; cell < grid.CellCount(); ++cell) home.push_back(cells.ReelAt(cell).GetNode().position);
    SoundPlays plays;
    std::map<int, float> lowest;
    std::map<int, double> movedAt, backAt;
    std::set<int> standsEmpty;  // the cells that show an empty porthole while their watch is away
    WaitUntil(
        "the first free spin",
        [&] {
            for (const int cell : {at(0, 2), at(2, 1), at(4, 0)}) {
                const float y = cells.ReelAt(cell).GetNode().position.y;
                const Node* stand = cells.GetNode().FindChild(fmt::format("EmptyStandIn{}", cell));
                if (y != home[cell].y && stand != nullptr && stand->ActiveSelf() && stand->position == home[cell]) {
                    standsEmpty.insert(cell);
                }
                if (y != home[cell].y && !movedAt.contains(cell)) movedAt[cell] = Time::Now();
                if (y == home[cell].y && movedAt.contains(cell) && !backAt.contains(cell)) backAt[cell] = Time::Now();
                lowest[cell] = std::min(lowest.contains(cell) ? lowest[cell] : y, y);
            }
            return plays.Of(freeSpin) > 0;
        },
        kGameTimeout);
    EXPECT_EQ(plays.Of(drop), 1) << "one drop sound for the round's falls";
    const float bounce = 0.13f * cells.Cell(0).icon->GetNode().size.y;
    for (const int column : {0, 2}) {
        SCOPED_TRACE(fmt::format("column {}", column));
        const int cell = column == 0 ? at(0, 2) : at(2, 1);
        ASSERT_TRUE(movedAt.contains(cell) && backAt.contains(cell));
        EXPECT_NEAR(lowest[cell], home[at(column, 0)].y - bounce, 0.5f) << "down to the bottom cell and a little past";
        EXPECT_NEAR(backAt[cell] - movedAt[cell], 1.1, 0.1) << "shown in its own cell";
        EXPECT_TRUE(standsEmpty.contains(cell)) << "an empty porthole in its place meanwhile";
    }
    EXPECT_FALSE(movedAt.contains(at(4, 0))) << "the bottom row's watch doesn't fall";
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// Each free spin's cells all sound the reel's stop as they stop, those that catch a watch too. The columns pay 1.9 s
// into the count and every 0.6 s after: the pay sound is cut as the second column begins, and a later column does not
// start it again while it still sounds (it lasts longer than two columns, less than three). The last pay is cut off
// as the result's count ends, 5.2 s after it begins.
TEST_F(AnchorOdysseyPlusRound, AFreeCellsStopSoundsUnlessItCatchesAWatchAndTheCountCutsTheLastPay) {
    const AudioTag stop("AnchorOdysseyPlus_RollStop");
    const AudioTag pay("AnchorOdysseyPlus_WatchPay");
    const AudioTag counting("AnchorOdysseyPlus_FGresultCounting");
    Deal("grows-to-six-rows");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    ReelSet& cells = *Scenes::Find<HoldBoard>(true)->reels;
    // Cells that hold a watch stand still, so a cell that lands on one has caught it.
    struct Landings : Object {
        int count = 0, catches = 0;
    } landings;
    cells.onLanded.Subscribe(landings, [&](int cell) {
        ++landings.count;
        landings.catches += cells.mResult.at(cell) == kWatch ? 1 : 0;
    });
    SoundPlays plays;
    WaitUntil("the count", [&] { return plays.Of(counting) > 0; }, kGameTimeout);
    EXPECT_GT(landings.catches, 0);
    EXPECT_EQ(plays.Of(stop), landings.count - landings.catches) << "a stop sound for each empty cell that stopped";
    const double counted = Time::Now();
    struct PayTimes : Object {
        std::vector<double> at;
    } pays;
    SysAudio::onPlay.Subscribe(pays, [&](const AudioInfo& info) {
        if (info.clip.name == pay.name) pays.at.push_back(Time::Now() - counted);
    });
    WaitUntil("the last pay", [&] { return pays.at.size() == 5; }, 10);
    WaitUntil("its end", [&] { return !GameAudio().IsSoundPlaying(pay); }, 10);
    EXPECT_LE(Time::Now() - counted, 5.25);
    // Every column of the full grid pays, and from the second on each cuts the pay before it and starts it afresh.
    const double expected[] = {1.9, 2.5, 3.1, 3.7, 4.3};
    for (std::size_t column = 0; column < std::size(expected); ++column) {
        EXPECT_NEAR(pays.at[column], expected[column], 0.05) << "pay " << column;
    }
    EXPECT_EQ(plays.Of(pay), 5);
    WaitUntil("the normal game", [this] { return BackToNormal() && Game().IsAtRest(); }, kGameTimeout);
}

// The row that the grid grows by comes in 0.72 s into the zoom for the fourth row, 0.7 s for the fifth and sixth.
TEST_F(AnchorOdysseyPlusRound, TheNewRowsCellsComeInAMomentIntoTheZoom) {
    const AudioTag extend("AnchorOdysseyPlus_Extend");
    Deal("grows-to-six-rows");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const HoldBoard& board = *Scenes::Find<HoldBoard>(true);
    const Grid& grid = board.reels->grid();
    SoundPlays plays;
    std::vector<double> comesIn;
    double zoomedAt = 0;
    int rows = board.OpenRowCount();
    WaitUntil(
        "the result",
        [&] {
            if (plays.Of(extend) > std::ssize(comesIn) && zoomedAt == 0) {
                zoomedAt = Time::Now();
                rows = board.OpenRowCount();
                for (int column = 0; column < 5; ++column) {
                    EXPECT_FALSE(board.reels->ReelAt(grid.Cell(column, grid.MaxRows() - rows)).GetNode().ActiveSelf())
                        << "not yet in";
                }
            }
            if (zoomedAt > 0 && board.reels->ReelAt(grid.Cell(0, grid.MaxRows() - rows)).GetNode().ActiveSelf()) {
                comesIn.push_back(Time::Now() - zoomedAt);
                zoomedAt = 0;
            }
            return Sight::Find("WatchGrid") == nullptr;
        },
        kGameTimeout);
    ASSERT_GE(comesIn.size(), 1u);
    EXPECT_NEAR(comesIn[0], 0.7233, 0.05);
    for (std::size_t k = 1; k < comesIn.size(); ++k) EXPECT_NEAR(comesIn[k], 0.697, 0.05);
}

// In a free spin a falling watch runs straight down its column and then bounces a little about its cell, dipping below
// it first, before it comes to rest there.
TEST_F(AnchorOdysseyPlusRound, AFallingWatchBouncesAboutItsCell) {
    Deal("drops");
    Tap("SpinButton");
    WaitUntil("the watch game", [] { return Sight::Find("WatchGrid") != nullptr; }, kGameTimeout);
    const ReelSet& cells = *Scenes::Find<HoldBoard>(true)->reels;
    SoundPlays plays;
    WaitUntil(
        "the first free spin", [&] { return plays.Of(AudioTag("AnchorOdysseyPlus_FreeRollStart")) > 0; }, kGameTimeout);
    std::vector<Vec3> home;
    for (int cell = 0; cell < cells.grid().CellCount(); ++cell) home.push_back(cells.ReelAt(cell).GetNode().position);
    std::map<int, float> fallsFrom;  // the side of its cell that a falling cell comes from
    std::map<int, float> lowest;
    float bounce = 0;
    WaitUntil(
        "the result",
        [&] {
            for (int cell = 0; cell < cells.grid().CellCount(); ++cell) {
                const float off = cells.ReelAt(cell).GetNode().position.y - home[cell].y;
                if (off == 0) continue;
                if (!fallsFrom.contains(cell)) fallsFrom[cell] = off > 0 ? 1.f : -1.f;
                lowest[cell] = std::min(lowest[cell], off * fallsFrom[cell]);
                bounce = 0.13f * cells.Cell(cell).icon->GetNode().size.y;
            }
            return Round().IndepGameMode == 0;
        },
        kGameTimeout);
    ASSERT_FALSE(lowest.empty()) << "a watch fell";
    for (const auto& [cell, low] : lowest) {
        EXPECT_LT(low, 0) << "cell " << cell << " dips past its place";
        EXPECT_GE(low, -bounce - 0.01f) << "cell " << cell << " by a little";
        EXPECT_EQ(cells.ReelAt(cell).GetNode().position, home[cell]) << "cell " << cell << " rests in its place";
    }
}

// The machine lobby's tip is a greeting in the reader's language: an English one, at an odd entry, in English.
using AnchorOdysseyPlusLobby = ClientTest;

TEST_F(AnchorOdysseyPlusLobby, GivesAGreetingInTheReadersLanguage) {
    SignIn();
    Tap("Category_Slots");
    WaitUntil("the machine lobby", [&] {
        if (Sight::Find("Seat_*") != nullptr) return true;
        TryTap("Game_AnchorOdysseyPlus");
        return false;
    });
    const Slot_GameHallManager* hall = Scenes::Find<Slot_GameHallManager>();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(hall->tip) << "the lobby gives the hall's greeting";
    std::vector<std::pair<std::string, SystemTextColor>> greetings;
    for (int index = 0; index < 18; ++index) greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
    MarqueeManager::SetGreetings(std::move(greetings));
    Players().AnnoInfo.BigWinMarqueeFg = true;
    for (int time = 0; time < 4; ++time) {
        const std::size_t before = MarqueeManager::Queued().size();
        hall->tip();
        ASSERT_EQ(MarqueeManager::Queued().size(), before + 1);
        const std::string tip = MarqueeManager::Queued().back().chinese->text;
        EXPECT_EQ(std::stoi(tip.substr(3)) % 2, 1) << tip << " is not an English greeting";
    }
    MarqueeManager::SetGreetings({});
}

// The room's watch odds reach the game only whole: a notice with fewer than eight, or none, leaves those it has, and
// one with more gives the first eight.
TEST_F(AnchorOdysseyPlusRound, ASettingsNoticeReplacesTheWatchOddsOnlyWithAllEight) {
    using anchor_odyssey_plus::SpecialWatchOdds;
    const std::vector<int> entered = SpecialWatchOdds::Get().odds;
    ASSERT_EQ(entered.size(), SpecialWatchOdds::kCount);
    const auto notify = [](std::optional<std::vector<int>> odds) {
        GameData notice;
        notice.mRoomInfo.emplace_back();
        if (odds) notice.mRoomInfo[0].ExtData1 = *odds;
        SocketController::Get().RefreshSettingOneCompleted.Raise(notice);
    };
    {
        const ExpectedErrors shortList("range");
        notify(std::vector{1, 2, 3, 4, 5});
    }
    EXPECT_EQ(SpecialWatchOdds::Get().odds, entered);
    EXPECT_EQ(Round().LineMagnificationForm, (std::vector{1, 2, 3, 4, 5}));
    notify(std::nullopt);
    EXPECT_EQ(SpecialWatchOdds::Get().odds, entered);
    notify(std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(SpecialWatchOdds::Get().odds, (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
}

}  // namespace
}  // namespace gh
