#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "engine/Scenes.h"
#include "games/slots/FrontierGulch3/Sounds.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "lobby/MachineNumberShow.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::duel_line {
namespace {

class FrontierGulch3Round : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("FrontierGulch3");
    }

    static DuelLineGame& Slot() { return *Scenes::Find<DuelLineGame>(); }
};

// The trigger's banner of the spins won gives way to the start banner, which stays until the free-game look comes in.
TEST_F(FrontierGulch3Round, TheFreeGameOpensWithTheSpinsWonAndThenTheStartBanner) {
    const auto headline = [] {
        const Node* node = Sight::Find("BannerHeadline");
        return node ? Sight::TextOf(*node) : std::string();
    };
    Deal("free-games");
    Stake();
    PlayUntil("the spins won", [&] { return headline() == std::to_string(Round().FreeGameRoundTotal); });
    PlayUntil("the start banner", [&] { return headline() == "START"; });
    EXPECT_FALSE(Slot().freeGame.bonusTime) << "before the free-game look";
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1; });
    EXPECT_FALSE(Slot().banner->IsOpen());
    PlayOut();
}

// The free game's count of spins left fades in over half a second with the free look, and its own frame rings the
// reels; after the settlement's six seconds both go again over as long, while the series' total stays in its box.
TEST_F(FrontierGulch3Round, TheSpinsLeftFadeInAndOutWithTheFreeReelFrame) {
    ASSERT_TRUE(Slot().freeReelFrame);
    const Node& frame = Slot().freeReelFrame->GetNode();
    const Node* found = Slot().freeGamePanel->GetNode().FindChild("FreeGameBox/FreeSpinsLeft");
    ASSERT_NE(found, nullptr);
    const Node& count = *found;
    EXPECT_FALSE(count.ActiveInHierarchy());
    Deal("free-games");
    Stake();
    PlayUntil("the free-game look", [] { return Slot().freeGame.bonusTime; }, 60);
    Wait(0.25);
    for (const Node* node : {&count, &frame}) {
        EXPECT_TRUE(node->ActiveInHierarchy()) << node->name;
        EXPECT_GT(node->alpha, 0.2) << node->name;
        EXPECT_LT(node->alpha, 0.9) << node->name;
    }
    Wait(0.35);
    EXPECT_EQ(count.alpha, 1);
    EXPECT_EQ(frame.alpha, 1);
    PlayUntil("the normal look", [] { return !Slot().freeGame.bonusTime; }, 300);
    Wait(0.25);
    for (const Node* node : {&count, &frame}) {
        EXPECT_GT(node->alpha, 0.1) << node->name;
        EXPECT_LT(node->alpha, 0.8) << node->name;
    }
    Wait(0.35);
    EXPECT_FALSE(count.ActiveInHierarchy());
    EXPECT_EQ(frame.alpha, 0);
    EXPECT_TRUE(Sight::Find("FreeGameWin") != nullptr) << "the series' total stays up";
    PlayOut();
}

// Taken up again, a series comes back with its frame and its count of spins left, faded in.
TEST_F(FrontierGulch3Round, AResumedSeriesFadesInItsFrameAndSpinsLeft) {
    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; }, 120);
    KillClient();
    SignIn();
    TakeSeat("FrontierGulch3");
    const Node* count = Slot().freeGamePanel->GetNode().FindChild("FreeGameBox/FreeSpinsLeft");
    ASSERT_NE(count, nullptr);
    const Node& frame = Slot().freeReelFrame->GetNode();
    WaitUntil("the frame", [&] { return frame.alpha >= 1; }, 2);
    EXPECT_TRUE(frame.ActiveInHierarchy());
    EXPECT_EQ(count->alpha, 1);
    PlayUntil("the end of the series", [] { return !CheckFreeGame(); });
    PlayOut();
}

// The free game's backdrop comes in over half a second, and goes in as long after the settlement's six seconds; the
// normal song is asked for once, then.
TEST_F(FrontierGulch3Round, TheFreeBackdropFadesInHalfASecondAndTheNormalSongComesBackOnce) {
    using enum frontier_gulch3::FrontierGulch3_Sound;
    using frontier_gulch3::FrontierGulch3_Song;
    const Node& backdrop = *Slot().freeGamePanel->scenery;
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the free-game look", [] { return Slot().freeGame.bonusTime; }, 60);
    double start = Time::Now();
    WaitUntil("the free backdrop", [&] { return backdrop.alpha >= 1; }, 2);
    EXPECT_NEAR(Time::Now() - start, 0.5, 0.05);
    PlayUntil("the settlement", [&] { return plays.Of(FG3_Megawin02) > 0; }, 300);
    start = Time::Now();
    plays.Clear();
    WaitUntil("the normal look", [] { return !Slot().freeGame.bonusTime; }, 10);
    EXPECT_NEAR(Time::Now() - start, 6, 0.1);
    WaitUntil("the normal backdrop", [&] { return !backdrop.ActiveInHierarchy(); }, 2);
    EXPECT_NEAR(Time::Now() - start, 6.5, 0.05);
    Wait(3);
    EXPECT_EQ(plays.Of(FrontierGulch3_Song::FG3_NormalGameBGM), 1);
    PlayOut();
}

// Three scatters darken the rest of the window even without a line.
TEST_F(FrontierGulch3Round, ThreeScattersWithoutALineDimTheRest) {
    Deal("scatters-alone");
    Stake();
    PlayUntil("the win show", [] { return !Slot().winShow->Lit().empty(); });
    ASSERT_TRUE(Slot().outcome.wins.empty());
    EXPECT_TRUE(Slot().winShow->dims);
    PlayOut();
}

// A big win's song plays on through the idle after its celebration, and the next spin brings the normal song back.
TEST_F(FrontierGulch3Round, ABigWinsSongPlaysOnUntilTheNextSpin) {
    using enum frontier_gulch3::FrontierGulch3_Song;
    Deal("big-win");
    Play();
    Wait(1.5);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FG3_Megawin01));
    EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(FG3_NormalGameBGM));
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    Wait(1.2);
    EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(FG3_NormalGameBGM));
    PlayOut();
}

// The duel's winner fires once more with the win show, 0.3 s into its pose.
TEST_F(FrontierGulch3Round, TheDuelsWinnerFiresAgainWithTheWinShow) {
    using enum frontier_gulch3::FrontierGulch3_Sound;
    Deal("duel");
    Stake();
    PlayUntil("the win show", [] { return Slot().winShow->bingoAnimPlay; });
    const double start = Time::Now();
    SoundPlays plays;
    PlayUntil("the shot", [&] { return plays.Of(FG3_symbol_scatter) > 0; }, 2);
    EXPECT_NEAR(Time::Now() - start, 0.3, 0.05);
    PlayOut();
}

// The buy panel asks and closes, and buys nothing: the spin after its confirm goes out and is paid as an ordinary one.
// Its confirm brings in the transition, which goes by itself, and the bought game's interface, which stays; a cancel
// brings in neither. Asking leaves the bet plane open.
TEST_F(FrontierGulch3Round, TheBuyPanelsConfirmLeavesTheNextSpinOrdinary) {
    const Node& transition = Slot().buyTransition->GetNode();
    const Node& bought = *Slot().buyGameInterface;
    Tap("BetButton");
    ASSERT_TRUE(UserInterfaceInfo().IsBetSetting);
    Tap("BuyButton");
    ASSERT_TRUE(Slot().buyPanel->IsOpen());
    EXPECT_TRUE(UserInterfaceInfo().IsBetSetting) << "the bet plane stays as it stood";
    Tap("BuyCancel");
    Wait(0.1);
    EXPECT_FALSE(transition.ActiveSelf());
    EXPECT_FALSE(bought.ActiveSelf());

    const double credit = MainUser().ArtCredit();
    const double balance = *ServerBalance();
    const std::size_t before = Server().requests().size();
    Tap("BuyButton");
    ASSERT_TRUE(Slot().buyPanel->IsOpen());
    Tap("BuyConfirm");
    Wait(0.5);
    EXPECT_TRUE(transition.ActiveInHierarchy());
    EXPECT_TRUE(bought.ActiveInHierarchy());
    const Canvas* sweep = transition.Find<Canvas>();
    ASSERT_NE(sweep, nullptr);
    EXPECT_GT(sweep->order, SysOrder::kIcon) << "the sweep covers the floating button too";
    Wait(1.5);
    EXPECT_FALSE(transition.ActiveSelf()) << "the transition has gone by itself";
    EXPECT_TRUE(bought.ActiveInHierarchy());
    EXPECT_FALSE(Slot().buyPanel->IsOpen());
    EXPECT_FALSE(Slot().IsBuySpin());
    EXPECT_EQ(Game().PaidRounds(), 0) << "no spin goes out by itself";
    EXPECT_EQ(MainUser().ArtCredit(), credit);
    EXPECT_EQ(*ServerBalance(), balance);
    Deal("lose");
    Tap("SpinButton");
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    std::vector<std::pair<int, double>> bets;
    for (std::size_t k = before; k < Server().requests().size(); ++k) {
        const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
        if (request && request->betInfo) {
            bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
        }
    }
    EXPECT_THAT(bets, testing::ElementsAre(testing::Pair(0, 0.0)));
    EXPECT_DOUBLE_EQ(MainUser().ArtCredit(), credit - MainUser().TotalBet);
    PlayOut();
    EXPECT_EQ(Round().IndepGameMode, 0);
    ExpectCreditSettled();
}

// The buy button stands and answers at any time: its dialog opens while the reels turn and through a series, and a
// confirm the credit doesn't cover still brings in the transition and the bought game's interface.
TEST_F(FrontierGulch3Round, TheBuyButtonAnswersThroughASpinASeriesAndAShortCredit) {
    const Node& button = Slot().buyPanel->button->GetNode();
    Deal("lose");
    Stake();
    PlayUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Slot().buyPanel->button->interactable);
    Tap("BuyButton");
    EXPECT_TRUE(Slot().buyPanel->IsOpen()) << "while the reels turn";
    Tap("BuyCancel");
    PlayOut();

    Deal("free-games");
    Stake();
    PlayUntil("the free-game look", [] { return Slot().freeGame.bonusTime; }, 60);
    EXPECT_TRUE(button.ActiveInHierarchy()) << "through the series";
    EXPECT_TRUE(Slot().buyPanel->button->interactable);
    PlayOut();

    const double price = MainUser().TotalBet * Room().IndepGameBetMulti;
    MainUser().SetCurCredit(price / 2);
    MainUser().SetArtCredit(price / 2);
    Wait(0.1);
    Tap("BuyButton");
    ASSERT_TRUE(Slot().buyPanel->IsOpen()) << "with the credit short of the price";
    Tap("BuyConfirm");
    Wait(0.2);
    EXPECT_TRUE(Slot().buyTransition->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(Slot().buyGameInterface->ActiveInHierarchy());
    EXPECT_FALSE(Slot().buyPanel->IsOpen());
}

// The win counts up as soon as the presentation starts: after a duel, and on the series' last spin, whose closing
// follows the count-up.
TEST_F(FrontierGulch3Round, TheCountUpStartsWithThePresentation) {
    struct Case {
        const char* scenario;
        int round;      // the free spin whose presentation is timed, 0 for the paid one
        double within;  // seconds from the presentation to the settled win, or to the closing
    };
    for (const Case& run : {Case{"duel", 0, 1.2}, Case{"free-duels", kFreeSpins, 1.2}}) {
        SCOPED_TRACE(run.scenario);
        Deal(run.scenario);
        Stake();
        PlayUntil("the presentation", [&] {
            return Round().FreeGameRound == run.round && Slot()._S->Is<Slot_State_ScoreAnimation>() &&
                   Slot().winShow->bingoAnimPlay;
        });
        const double start = Time::Now();
        if (run.round == 0) {
            PlayUntil("the settled win", [] { return MainUser().ArtWinCredit() == Slot().ServerWin(); });
        } else {
            PlayUntil("the closing", [] { return Slot().banner->IsOpen(); });
        }
        EXPECT_LT(Time::Now() - start, run.within);
        PlayOut();
    }
}

// The free game opens as soon as the trigger's win has counted up, and its first spin waits out the two steps after.
TEST_F(FrontierGulch3Round, TheFreeGameOpensRightAfterTheTriggersCountUp) {
    Deal("free-games");
    Stake();
    PlayUntil("the presentation", [] { return Slot().winShow->bingoAnimPlay; });
    const double start = Time::Now();
    PlayUntil("the spins won", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    EXPECT_LT(opened - start, 3);
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1 && !Slot().reels->AtRest(); });
    EXPECT_NEAR(Time::Now() - opened, 6.5, 0.3);
    PlayOut();
}

// At the next spin a duel's board fades out as its reel fades back in.
TEST_F(FrontierGulch3Round, ADuelsBoardFadesOutWithTheNextSpin) {
    const DuelBoard& board = *Slot().SuperWildControllers.at(2);
    Deal("duel");
    Play();
    ASSERT_TRUE(board.IsShown());
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    Wait(0.1);
    EXPECT_TRUE(board.IsShown());
    EXPECT_GT(board.GetNode().alpha, 0);
    EXPECT_LT(board.GetNode().alpha, 1);
    Wait(0.2);
    EXPECT_FALSE(board.IsShown());
    PlayOut();
}

// The winner's pose of the win show fires 0.3 s in and lights no frame over the reel; a duel whose value is neither
// side's ends on the wild with the multiplier the board showed last, and its pose fires all the same.
TEST_F(FrontierGulch3Round, TheWinShowsDuelPoseFiresWithoutAFrameWhoeverWon) {
    using enum frontier_gulch3::FrontierGulch3_Sound;
    DuelBoard& board = *Slot().SuperWildControllers.at(1);
    struct Case {
        int winner, enemy, player;
        const char* final;  // the board's final text after the duel
    };
    for (const Case& run : {Case{4, 4, 3, "4*"}, Case{7, 2, 3, "4*"}, Case{3, 4, 3, "3*"}}) {
        SCOPED_TRACE(run.winner);
        board.StartDuel(run.winner, run.enemy, run.player);
        Wait(0.1);
        EXPECT_FALSE(board.finalWild->ActiveSelf());
        EXPECT_FALSE(board.finalText->GetNode().ActiveSelf());
        WaitUntil("the winner", [&] { return board.InWinIdle(); }, 4);
        EXPECT_TRUE(board.finalWild->ActiveSelf());
        EXPECT_TRUE(board.finalText->GetNode().ActiveSelf());
        EXPECT_EQ(board.finalText->GetText(), run.final);

        SoundPlays plays;
        board.FinalDuelWinner(run.winner, run.enemy, run.player);
        EXPECT_FALSE(board.frame->ActiveSelf());
        Wait(0.25);
        EXPECT_EQ(plays.Of(FG3_symbol_scatter), 0);
        Wait(0.1);
        EXPECT_EQ(plays.Of(FG3_symbol_scatter), 1);
        EXPECT_EQ(board.finalText->GetText(), run.final);
    }
    board.BackToDefault();
}

// The duel closes 2.5 s in on the winner's shot once more, the bandit's where both carry the value, and the win
// show's pose follows it; a duel that names no winner closes on no shot.
TEST_F(FrontierGulch3Round, TheDuelClosesOnTheWinnersShotAgain) {
    DuelBoard& board = *Slot().SuperWildControllers.at(1);
    struct Case {
        int winner, enemy, player;
        bool enemyShoots, playerShoots;
    };
    for (const Case& run : {Case{4, 4, 3, true, false}, Case{3, 4, 3, false, true}, Case{5, 5, 5, true, false},
                            Case{7, 2, 3, false, false}}) {
        SCOPED_TRACE(run.winner);
        board.StartDuel(run.winner, run.enemy, run.player);
        Wait(2.4);
        EXPECT_FALSE(board.InWinIdle());
        WaitUntil("the close", [&] { return board.InWinIdle(); }, 0.3);
        EXPECT_EQ(board.enemy->IsIn("Shoot"), run.enemyShoots);
        EXPECT_EQ(board.player->IsIn("Shoot"), run.playerShoots);
        EXPECT_FALSE(board.enemy->IsIn("WinIdle") || board.player->IsIn("WinIdle"));
        if (run.enemyShoots || run.playerShoots) {
            board.FinalDuelWinner(run.winner, run.enemy, run.player);
            EXPECT_TRUE((run.enemyShoots ? board.enemy : board.player)->IsIn("Win"));
        }
        board.BackToDefault();
    }
}

// The celebration stands after its round until the next spin closes it.
TEST_F(FrontierGulch3Round, TheCelebrationStaysUpUntilTheNextSpin) {
    Deal("big-win");
    Play();
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    Wait(2);
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    Deal("lose");
    Stake();
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
}

// Without the testers' machine-number display as the game opens there is no overlay, whatever the keys, and a display
// that comes later brings none.
TEST_F(FrontierGulch3Round, TheOverlayIsForTestersOnly) {
    Press(Key::LeftControl);
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
    MachineNumberShow::Create();
    Wait(0.1);
    EXPECT_EQ(Sight::Find("DebugText"), nullptr);
}

class FrontierGulch3ForTesters : public FrontierGulch3Round {
protected:
    void SetUp() override {
        SignIn();
        MachineNumberShow::Create();
        Enter("FrontierGulch3");
    }
};

// With the testers' display there as the game opens, the overlay stands from the start, with no key, and a key leaves
// it. It follows the states' steps, the score state's with its clock.
TEST_F(FrontierGulch3ForTesters, TheOverlayStandsAndFollowsTheRound) {
    Wait(0.1);
    EXPECT_THAT(TextOf("DebugText"), testing::HasSubstr("CurrentStep：StartWait"));
    Press(Key::LeftControl);
    Wait(0.1);
    ASSERT_NE(Sight::Find("DebugText"), nullptr) << "no key hides it";
    Deal("lose");
    Stake();
    WaitUntil("the roll", [this] { return TextOf("DebugText").find("CurrentStep：rollEnd\r\n") != std::string::npos; });
    WaitUntil("the score's first step",
              [this] { return TextOf("DebugText").find("CurrentStep：Start 0.") != std::string::npos; });
    // Only a reset state leaves itself with the manager, and the clocks stand as the score state left them.
    EXPECT_THAT(TextOf("DebugText"), testing::StartsWith("FrontierGulch3_State_Reset\r\n"));
    PlayOut();
    const std::string idle = TextOf("DebugText");
    Wait(0.5);
    EXPECT_EQ(TextOf("DebugText"), idle);
}

// A tap during the count-up stops the presentation, and the count-up with it: the win stands whole at once.
TEST_F(FrontierGulch3Round, ATapEndsTheCountUp) {
    Deal("big-win");
    Stake();
    PlayUntil("the count-up", [] {
        const double shown = MainUser().ArtWinCredit();
        return shown > 0 && shown < Slot().ServerWin() / 4;
    });
    Tap("SpinButton");
    Wait(0.05);
    EXPECT_EQ(MainUser().ArtWinCredit(), Slot().ServerWin());
    PlayOut();
    ExpectCreditSettled();
}

// The help's page number stands 290 below the middle of its window, above the arrows at its foot.
TEST_F(FrontierGulch3Round, TheHelpPageNumberStands290BelowTheMiddle) {
    EXPECT_EQ(HelpPageNumberFromTheMiddle(), Vec2(0, -290));
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 4");
}

}  // namespace
}  // namespace gh::duel_line
