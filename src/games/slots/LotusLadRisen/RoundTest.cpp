#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "games/slots/LotusLadRisen/Manager.h"
#include "games/slots/LotusLadRisen/Sounds.h"
#include "lobby/MainPlaneManager.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::lotus_lad {
namespace {

using enum LotusLad_Song;
using enum LotusLad_Sound;

class LotusLadRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("LotusLadRisen");
    }

    static LotusLad_QvGM& Slot() { return *Scenes::Find<LotusLad_QvGM>(); }

    // Plays the dealt free games' trigger and, when they are taken up again, leaves in the first free round and comes
    // back, running `onReturn` once seated again; returns when the opening's banner booms, at that moment.
    double PlayToTheFreeGamesBanner(const std::string& scenario, bool takenUpAgain,
                                    const std::function<void()>& onReturn = {}) {
        Deal(scenario);
        Stake();
        if (takenUpAgain) {
            PlayUntil("a free round", [] { return Round().FreeGameRound >= 1; });
            KillClient();
        }
        std::optional<double> boomed;
        Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (info.clip.name == AudioTag(LotusLad_FreeGameBoom).name && !boomed) boomed = Time::Now();
        });
        if (takenUpAgain) {
            SignIn();
            TakeSeat("LotusLadRisen");
            if (onReturn) onReturn();
        }
        PlayUntil("the banner", [&] { return boomed.has_value(); });
        return *boomed;
    }
};

// The cell map differs only where a red lotus turned gold: there is no change to wait for.
TEST_F(LotusLadRound, ALotusTurningGoldAloneIsNoChange) {
    Deal("red-turns-gold");
    Stake();
    bool changed = false;
    PlayUntil("the round's end", [&] {
        changed = changed || Slot().changing;
        return Slot()._S->Is<Slot_State_ScoreAnimation>() && Slot().reels->AtRest() && Slot().BallCount == 0;
    });
    PlayOut();
    EXPECT_FALSE(changed);
    ExpectCreditSettled();
}

// A red lotus that turns gold does so as its reel stops, and fires 1 s later. No ball is out while it turns, so the
// score comes once the last reel has stopped, before the ball of a lotus on reel 1 has left.
TEST_F(LotusLadRound, ARedLotusTurnsGoldAsItsReelStopsAndFiresASecondLater) {
    constexpr int kTurning = 4;  // the middle of reel 1, where the scenario puts it
    Deal("red-turns-gold");
    Stake();
    ASSERT_EQ(Round().SlotInfo.at(kTurning), Lotus_Red_to_Glod);
    PlayUntil("the lotus turning", [] { return Slot().reels->mResult.at(kTurning) == Lotus_Glod; });
    const double turned = Time::Now();
    EXPECT_EQ(Slot().BallCount, 0);
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(Slot().BallCount, 0) << "the score does not wait for the turning lotus";
    PlayUntil("its fireball", [] { return Slot().BallCount > 0; });
    EXPECT_NEAR(Time::Now() - turned, 1, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// Two gold lotuses multiply every line of the free rounds by 4, as the server pays them.
TEST_F(LotusLadRound, TwoGoldLotusesQuadrupleTheFreeRounds) {
    Deal("free-games-x4");
    Stake();
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_EQ(Slot().freeGame.mutiplier, 4);
    PlayUntil("a free round", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameRound >= 1; });
    EXPECT_EQ(Slot().stake.multiplier, 4);
    EXPECT_DOUBLE_EQ(Slot().LocalTotalWin, Slot().evaluation.outcome.Total());
    PlayOut();
    EXPECT_FALSE(Slot().freeGame.bonusTime);
    ExpectCreditSettled();
}

// The last free round ends once its score state has run 2 s, or 6 s in auto play, counted from the state's start and
// not from the end of the exit show: without auto play the round ends as soon as that show has, and in auto play at
// most the rest of the 6 s later. The show ends 4.5 s, or 5.5 s for a celebrated total, after its settlement opens.
TEST_F(LotusLadRound, TheLastFreeRoundEndsOnceItsScoreStateHasRunTwoSecondsOrSixInAutoPlay) {
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "auto play" : "no auto play");
        Deal("free-games-x1");
        Stake();
        PlayUntil("the last free round's score", [] {
            return Round().FreeGameRoundTotal > 0 && Round().FreeGameRound == Round().FreeGameRoundTotal &&
                   Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        if (autoPlay) UserInterfaceInfo().AutoStart_LOOP();
        const double start = Time::Now();
        double opened = -1;
        WaitUntil("the round's end", [&] {
            if (opened < 0 && Slot().banner->IsOpen()) opened = Time::Now() - start;
            return !Slot()._S->Is<Slot_State_ScoreAnimation>();
        });
        ASSERT_GT(opened, 0);
        const double hold = autoPlay ? 6 : 2;
        constexpr double kEndHold = 0.1;
        const double ended = Time::Now() - start;
        EXPECT_GE(ended, std::max(opened + 4.5, hold) + kEndHold - 0.01);
        EXPECT_LE(ended, std::max(opened + 5.5, hold) + kEndHold + 0.05);
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// The whole free game's celebration runs twice its show time: without auto play or a tap, the round waits for it.
TEST_F(LotusLadRound, TheFreeGamesCelebrationHoldsTheRoundForTwiceItsShowTime) {
    Deal("free-games-x4");
    Stake();
    PlayUntil("the last free round's score", [] {
        return Round().FreeGameRoundTotal > 0 && Round().FreeGameRound == Round().FreeGameRoundTotal &&
               Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    WaitUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    const int type = GetAwardShowType(Slot().freeGame.GameWin());
    ASSERT_GE(type, 2) << "the scenario's free games are celebrated";
    const double start = Time::Now();
    WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double ended = Time::Now() - start;
    EXPECT_GE(ended, 2 * GetAwardShowTime(type) - 0.05);
    EXPECT_LE(ended, 2 * GetAwardShowTime(type) + 0.2);
    PlayOut();
    ExpectCreditSettled();
}

// A free round's win joins the box's total once the round's count-up is done, not as its lines light.
TEST_F(LotusLadRound, AFreeRoundsWinJoinsTheBoxOnceItHasCountedUp) {
    Deal("free-games");
    Stake();
    const auto counting = [] {
        return Slot()._S->Is<Slot_State_ScoreAnimation>() && Round().FreeGameRound >= 1 &&
               MainUser().ArtWinCredit() > 0 && MainUser().ArtWinCredit() < GetWinCredit_OnlySlot();
    };
    PlayUntil("a free round's count-up", counting);
    const std::string total = ScoreText(Slot().freeGame.GameWin());
    int frames = 0;
    PlayUntil("the count-up's end", [&] {
        if (counting()) {
            ++frames;
            EXPECT_NE(TextOf("FreeGameWin"), total) << "while the win counts up";
        }
        return !counting();
    });
    EXPECT_GT(frames, 1);
    const double counted = Time::Now();
    PlayUntil("the box's total", [&] { return TextOf("FreeGameWin") == total; });
    EXPECT_LT(Time::Now() - counted, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// In a free round the all-of-a-kind ribbon writes the award with the free games' multiplier, which is what the round
// pays.
TEST_F(LotusLadRound, AFreeRoundsAllOfAKindRibbonShowsWhatTheRoundPays) {
    Deal("free-all-of-a-kind");
    Stake();
    PlayUntil("the ribbon", [] { return Slot().allOfKind->ActiveInHierarchy(); });
    ASSERT_TRUE(Slot().freeGame.bonusTime);
    ASSERT_EQ(Slot().freeGame.mutiplier, 2);
    EXPECT_EQ(Slot().allOfKindAmount->GetText(), ScoreText(2 * Slot().evaluation.outcome.extra));
    EXPECT_EQ(Slot().allOfKindAmount->GetText(), ScoreText(GetWinCredit_OnlySlot()));
    PlayOut();
    ExpectCreditSettled();
}

// The spin that opens free games, when it won lines, is seen 0.5 s longer before their opening, whose banner comes
// 0.5 s into it.
TEST_F(LotusLadRound, TheOpeningWaitsHalfASecondMoreAfterASpinThatWonLines) {
    for (const char* scenario : {"free-games", "free-games-x1", "free-games-x2", "free-games-x4"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        PlayUntil("the idle", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        const double idle = Time::Now();
        const bool wonLines = !Slot().evaluation.outcome.wins.empty();
        // The settlement of the free games before stays up until the opening takes it down.
        bool down = false;
        PlayUntil("the opening", [&] {
            down = down || !Slot().banner->IsOpen();
            return down && Slot().banner->IsOpen();
        });
        EXPECT_NEAR(Time::Now() - idle, (wonLines ? 0.5 : 0) + 0.5, 0.05) << (wonLines ? "lines won" : "no line");
        PlayOut();
    }
}

// Cells that turn on their own light the lines as the frost turns them, the lotuses' fire having ended its pause,
// and the change ends with it; the frost's pauses run on under the lines, and hold the next spin.
TEST_F(LotusLadRound, CellsThatTurnLightTheLinesAsTheyTurn) {
    Deal("change-cells");
    Stake();
    const CellMap& cells = Round().SlotInfo;
    constexpr int kFinal = 15;
    PlayUntil("the turn", [&] {
        if (!Slot()._S->Is<Slot_State_ScoreAnimation>()) return false;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            if (cells.at(cell) != Mr_Lee && cells.at(cell + kFinal) == Mr_Lee)
                return Slot().reels->mResult.at(cell) == Mr_Lee;
        }
        return false;
    });
    const double turned = Time::Now();
    EXPECT_GT(Slot().BallCount, 0) << "frost in its pause";
    PlayUntil("the change's end", [] { return !Slot().changing; });
    EXPECT_LT(Time::Now() - turned, 0.1);
    Wait(0.5);
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (cells.at(cell + kFinal) == Mr_Lee) EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), Mr_Lee) << "cell " << cell;
    }
    PlayOut();
    ExpectCreditSettled();
}

// The title flashes as a lotus's fireball hits it, the ball's flight after it leaves, and not before.
TEST_F(LotusLadRound, TheTitleFlashesAsAFireballHitsIt) {
    Deal("change-cells");
    Stake();
    PlayUntil("a fireball", [] { return Slot().BallCount > 0; });
    const double launched = Time::Now();
    EXPECT_FALSE(Slot().titleHit->ActiveInHierarchy());
    PlayUntil("its hit", [] { return Slot().titleHit->ActiveInHierarchy(); });
    EXPECT_NEAR(Time::Now() - launched, 0.7, 0.1);
    EXPECT_TRUE(Slot().titleHit->Get<Animator>().IsIn("Hitted_01"));
    PlayOut();
    ExpectCreditSettled();
}

// What runs past a reel shows one lotus at most: of the pictures on show as one takes a new symbol while the reel
// spins, one at most is a lotus (those painted with the landing board's cells are the board's).
TEST_F(LotusLadRound, ARunningStripShowsOneLotusAtMost) {
    std::vector<std::map<int, int>> strips(kGrid.Reels());
    int mostLotuses = 0;
    int painted = 0;
    bool spun = false;
    const auto spin = Slot().reels->spinPasser;
    Slot().reels->spinPasser = [&](int reel, int passer) {
        spun = true;
        return spin(reel, passer);
    };
    Slot().reels->dressPasser = [&](int reel, int passer, int symbol) {
        if (!std::exchange(spun, false)) {
            strips.at(reel).erase(passer);
            return;
        }
        strips.at(reel)[passer] = symbol;
        ++painted;
        const Reel& column = Slot().reels->ReelAt(reel);
        const auto onShow = std::ranges::count_if(strips.at(reel), [&](const auto& entry) {
            return IsLotus(entry.second) &&
                   (entry.first == passer || column.PasserAt(entry.first).GetNode().ActiveSelf());
        });
        mostLotuses = std::max(mostLotuses, static_cast<int>(onShow));
    };
    for (int round = 0; round < 6; ++round) {
        for (auto& strip : strips) strip.clear();
        Deal("lose");
        Play();
    }
    EXPECT_GT(painted, 100);
    EXPECT_LE(mostLotuses, 1);
}

// More free games come up as their show begins, the backdrop plays "FreeGaming" 0.5 s later and the box counts them
// 0.2 s after it; the next free spin follows 2 s after that.
TEST_F(LotusLadRound, MoreFreeGamesAreCountedInTheBox0_7sIntoTheirShow) {
    Deal("red-retrigger");
    Stake();
    PlayUntil("a free round", [] { return Round().FreeGameRound >= 1 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayUntil("more free games", [] { return Slot()._S->Is<Slot_State_Reset>() && Slot().banner->IsOpen(); });
    const double shown = Time::Now();
    ASSERT_TRUE(Slot().bgController);
    EXPECT_FALSE(Slot().bgController->IsIn("FreeGaming"));
    PlayUntil("the backdrop's FreeGaming", [] { return Slot().bgController->IsIn("FreeGaming"); });
    EXPECT_NEAR(Time::Now() - shown, 0.5, 0.05);
    const std::string before = TextOf("FreeSpinsLeft");
    PlayUntil("the count", [&] { return TextOf("FreeSpinsLeft") != before; });
    EXPECT_NEAR(Time::Now() - shown, 0.7, 0.05);
    PlayUntil("the next free spin", [] { return !Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_NEAR(Time::Now() - shown, 2.7, 0.1);
    PlayOut();
    ExpectCreditSettled();
}

// The spin's loop stops as the last reel is at rest and the last ball has landed, while the roll still waits its 0.1 s
// before the score.
TEST_F(LotusLadRound, TheSpinLoopStopsAsTheReelsComeToRest) {
    for (const char* scenario : {"lose", "warning"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the reels at rest", [] {
            return Slot()._S->Is<Slot_State_RollRun>() && Slot().reels->AtRest() && Slot().BallCount == 0;
        });
        PlayFor(1.0 / 60);
        EXPECT_TRUE(Slot()._S->Is<Slot_State_RollRun>());
        EXPECT_FALSE(GameAudio().IsSoundPlaying(LotusLad_Spin));
        PlayOut();
        ExpectCreditSettled();
    }
}

// A seat's last result stands on the reels as it was sent, a red lotus that turns gold too: a round's map gives its
// final board, a result stored alone the whole of it.
TEST(LotusLadLastResult, ShowsTheFinalBoardAsItWasSent) {
    const Board first{
        Boy,   Lotus_Red_to_Glod, Boss, Boss, Boss, Boss, Satin, Satin, Satin, Whisky, Whisky, Whisky, Bottle, Bottle,
        Bottle};
    Board final = first;
    final.at(0) = Mr_Lee;
    CellMap round;
    CellMap stored;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        round[cell] = first.at(cell);
        round[cell + kGrid.CellCount()] = final.at(cell);
        stored[cell] = final.at(cell);
    }
    EXPECT_EQ(LastResultBoard(round), final);
    EXPECT_EQ(LastResultBoard(stored), final);
    EXPECT_EQ(LastResultBoard({}), Board{});
}

// A third lotus of gold lotuses alone in a free round wins no more free games, but its show runs all the same: the
// banner without a count, the backdrop's "FreeGaming" 0.5 s in, and the next free spin 2.7 s after the show began, with
// the spins left as they were.
TEST_F(LotusLadRound, AThirdLotusWithoutARedOneStillShowsMoreFreeGames) {
    Deal("gold-retrigger");
    Stake();
    PlayUntil("the gold third lotus",
              [] { return Round().FreeGameRound == 2 && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const int total = Round().FreeGameRoundTotal;
    PlayUntil("its show", [] { return Slot()._S->Is<Slot_State_Reset>() && Slot().banner->IsOpen(); });
    const double shown = Time::Now();
    const std::string left = TextOf("FreeSpinsLeft");
    PlayUntil("the backdrop's FreeGaming", [] { return Slot().bgController->IsIn("FreeGaming"); });
    EXPECT_NEAR(Time::Now() - shown, 0.5, 0.05);
    PlayFor(0.5);
    EXPECT_EQ(TextOf("FreeSpinsLeft"), left);
    PlayUntil("the next free spin", [] { return !Slot()._S->Is<Slot_State_Reset>(); });
    EXPECT_NEAR(Time::Now() - shown, 2.7, 0.1);
    EXPECT_EQ(Round().FreeGameRoundTotal, total);
    PlayOut();
    ExpectCreditSettled();
}

// Through the free games' opening the game's own controls take no tap, for its 5.5 s, taken up again too; the tool
// plane stays above. The shows of more free games and the closing leave them as they are.
TEST_F(LotusLadRound, TheFreeGamesOpeningAloneTakesNoTapOnTheGame) {
    const auto covered = [] { return Sight::Find("Baffle/Catch") != nullptr; };
    for (const bool takenUpAgain : {false, true}) {
        SCOPED_TRACE(takenUpAgain ? "taken up again" : "opened");
        // The opening's banner comes with its boom, 0.5 s into the show.
        const double opened = PlayToTheFreeGamesBanner("red-retrigger", takenUpAgain,
                                                       [&] { EXPECT_TRUE(covered()) << "from the scene's start"; }) -
                              0.5;
        EXPECT_TRUE(covered());
        EXPECT_EQ(Sight::FindTappable("BetButton"), nullptr);
        EXPECT_NE(Sight::FindTappable("MenuButton"), nullptr);
        PlayUntil("the first free spin", [&] { return !covered(); });
        EXPECT_NEAR(Time::Now() - opened, 5.5, 0.1);
        EXPECT_NE(Sight::FindTappable("BetButton"), nullptr);
        if (!takenUpAgain) {
            PlayUntil("more free games", [] {
                return Round().FreeGameRound >= 1 && Slot()._S->Is<Slot_State_Reset>() && Slot().banner->IsOpen();
            });
            const double more = Time::Now();
            while (Time::Now() - more < 2.5) {
                ASSERT_FALSE(covered()) << "more free games, " << Time::Now() - more << " s in";
                PlayFor(0.1);
            }
        }
        PlayUntil("the closing", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
        EXPECT_FALSE(covered());
        PlayUntil("the closing's end", [] { return Slot()._S->Is<Slot_State_Reset>(); });
        EXPECT_FALSE(covered());
        PlayOut();
        EXPECT_FALSE(covered());
        ExpectCreditSettled();
    }
}

// The spin that opens free games is scored as their rounds are: however much it wins, it has no celebration of its
// own, and its score holds 0.5 s.
TEST_F(LotusLadRound, TheSpinThatOpensFreeGamesHasNoCelebration) {
    SoundPlays plays;
    Deal("big-opening");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_GE(GetAwardShowType(), kFirstCelebratedType) << "a win that a base spin would celebrate";
    PlayUntil("the free games", [] { return Slot().freeGame.bonusTime; });
    EXPECT_EQ(plays.Of(LotusLad_MegaWin), 0);
    PlayOut();
    ExpectCreditSettled();
}

// The skip guard is the score state's first second, not the celebration's: a celebration that begins after a longer
// count-up ends at the next tap, and the round 0.1 s later.
TEST_F(LotusLadRound, ATapEndsACelebrationOnceTheScoreHasRunASecond) {
    Deal("big-win");
    Stake();
    PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const double scoring = Time::Now();
    PlayUntil("the celebration", [] { return Slot().winShow->AwardEnd; });
    ASSERT_GT(Time::Now() - scoring, 1) << "a count-up of more than a second";
    Wait(0.1);
    Tap("SpinButton");
    const double tapped = Time::Now();
    WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_LT(Time::Now() - tapped, 0.3);
    PlayOut();
    ExpectCreditSettled();
}

// A tap that stops the reels is still the player's wish to skip once the score has run a second: after the
// all-of-a-kind show of the big win, its celebration closes as it begins.
TEST_F(LotusLadRound, ATapThatStoppedTheReelsSkipsTheCelebrationOnceTheScoreHasRunASecond) {
    Deal("big-win");
    Stake();
    PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>() && Flags().準備完成; });
    ASSERT_FALSE(Slot().reels->AtRest());
    Tap("SpinButton");
    ASSERT_TRUE(Slot()._S->Is<Slot_State_RollRun>());
    PlayUntil("the all-of-a-kind show", [] { return Slot().allOfKind->ActiveInHierarchy(); });
    PlayUntil("its end", [] { return !Slot().allOfKind->ActiveInHierarchy(); });
    const double shown = Time::Now();
    WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_LT(Time::Now() - shown, 0.3) << "no celebration after the all-of-a-kind show";
    EXPECT_TRUE(Slot().winShow->Lit().empty()) << "the win show is closed";
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    PlayOut();
    ExpectCreditSettled();
}

// The spin that opens free games counts as one of them: when it is also an all-of-a-kind, its round ends with the
// all-of-a-kind show, with no count-up or celebration after it, in auto play or not; and the show gives way to the free
// games' song, not the base game's.
TEST_F(LotusLadRound, AnOpeningAllOfAKindEndsItsRoundWithItsShow) {
    for (const bool autoPlay : {false, true}) {
        SCOPED_TRACE(autoPlay ? "auto play" : "no auto play");
        Deal("opening-all-of-a-kind");
        Stake();
        if (autoPlay) UserInterfaceInfo().AutoStart_LOOP();
        PlayUntil("the all-of-a-kind show", [] { return Slot().allOfKind->ActiveInHierarchy(); });
        ASSERT_FALSE(Slot().freeGame.bonusTime);
        ASSERT_TRUE(Round().FreeGameAction);
        PlayUntil("its end", [] { return !Slot().allOfKind->ActiveInHierarchy(); });
        const double shown = Time::Now();
        WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        EXPECT_LT(Time::Now() - shown, 0.2);
        Wait(1.5);  // the song's change; the opening's own song comes 3.5 s into it
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(LotusLad_BGM_Freegame));
        UserInterfaceInfo().AutoReset();
        PlayOut();
        ExpectCreditSettled();
    }
}

// The run of four's scenery stays through the base game's rounds after it, and the free game's opening changes it.
TEST_F(LotusLadRound, TheRunOfFoursSceneryStaysUntilTheFreeGameOpens) {
    Deal("run-of-four");
    Stake();
    PlayUntil("the run of four", [] { return Slot().changeBackdrop->ActiveSelf(); });
    EXPECT_TRUE(Slot().waterfalls.at(3)->ActiveSelf());
    PlayOut();
    Deal("lose");
    Stake();
    PlayUntil("the next round's reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(Slot().changeBackdrop->ActiveSelf());
    EXPECT_FALSE(Slot().waterfalls.at(3)->ActiveSelf()) << "the waterfalls go as the round's show closes";
    PlayOut();
    EXPECT_TRUE(Slot().changeBackdrop->ActiveSelf());
    Deal("free-games");
    Stake();
    PlayUntil("the free game's opening", [] { return Slot().banner->IsOpen(); });
    EXPECT_FALSE(Slot().changeBackdrop->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// The free-game box writes the multiplier that the gold lotuses fixed, x1 as well, and the opening's banner writes it
// the same way.
TEST_F(LotusLadRound, TheFreeGameBoxWritesItsMultiplierFromX1) {
    const std::pair<const char*, const char*> kCases[] = {
        {"free-games-x1", "x1"}, {"free-games-x2", "x2"}, {"free-games-x4", "x4"}};
    for (const auto& [scenario, text] : kCases) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the free game's opening",
                  [] { return Round().FreeGameAction && Slot().banner->IsOpen() && Sight::Find("BannerNote"); });
        EXPECT_THAT(TextOf("BannerNote"), testing::EndsWith(std::string(" ") + text));
        PlayUntil("a free round", [] { return Round().FreeGameRound >= 1; });
        EXPECT_EQ(TextOf("FreeGameMultiplier"), text);
        PlayOut();
    }
}

// The free games' box, with its count and multiplier, comes up 3.5 s into their opening, 3 s after the banner, its
// boom and the free scenery; so too when free games taken up again replay their opening.
TEST_F(LotusLadRound, TheFreeGameBoxComesUpThreeSecondsAfterTheOpeningsBanner) {
    for (const bool takenUpAgain : {false, true}) {
        SCOPED_TRACE(takenUpAgain ? "taken up again" : "opened");
        const double boomed = PlayToTheFreeGamesBanner("free-games-x2", takenUpAgain);
        Wait(0.1);
        EXPECT_NE(Sight::Find("FreeBackdrop"), nullptr);
        PlayUntil("the box", [] { return Sight::Find("FreeGameBox") != nullptr; });
        EXPECT_NEAR(Time::Now() - boomed, 3, 0.05);
        EXPECT_EQ(TextOf("FreeGameMultiplier"), "x2");
        PlayOut();
        ExpectCreditSettled();
    }
}

// The free games' opening roars with the motorcycle a second after its boom, whether they open or are taken up again.
TEST_F(LotusLadRound, TheFreeGamesOpeningRoarsASecondAfterItsBoom) {
    for (const bool takenUpAgain : {false, true}) {
        SCOPED_TRACE(takenUpAgain ? "taken up again" : "opened");
        // From the last boom to the first roar after it; each client has a clock of its own.
        std::optional<double> boom, roar;
        Object listener;
        SysAudio::onPlay.Subscribe(listener, [&](const AudioInfo& info) {
            if (info.clip.name == AudioTag(LotusLad_FreeGameBoom).name) {
                boom = Time::Now();
                roar.reset();
            } else if (info.clip.name == AudioTag(LotusLad_Motorcycle).name && boom && !roar) {
                roar = Time::Now() - *boom;
            }
        });
        PlayToTheFreeGamesBanner("free-games-x2", takenUpAgain);
        PlayUntil("the roar", [&] { return roar.has_value(); });
        EXPECT_NEAR(*roar, 1, 0.05);
        PlayOut();
        ExpectCreditSettled();
    }
}

// The big gold lotus rings its tip once as it comes up with the spinning reels, and a spin without it rings none.
TEST_F(LotusLadRound, TheBigGoldLotusRingsItsTipAsItComesUp) {
    for (const char* scenario : {"big-gold-lotus", "warning"}) {
        SCOPED_TRACE(scenario);
        SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayUntil("the reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        const bool shown = Slot().bigLotusGold->ActiveSelf();
        EXPECT_EQ(shown, std::string(scenario) == "big-gold-lotus");
        EXPECT_EQ(plays.Of(LotusLad_LotusTip), shown ? 1 : 0);
        PlayOut();
        EXPECT_EQ(plays.Of(LotusLad_LotusTip), shown ? 1 : 0);
    }
}

// Free games taken up again are silent until their opening brings in their song, 3 s after its banner and the boom
// that comes with it; the base game's song waits for their closing.
TEST_F(LotusLadRound, FreeGamesTakenUpAgainAreSilentUntilTheirOpeningBringsTheirSong) {
    Deal("free-games-x1");
    Stake();
    PlayUntil("a free round", [] { return Round().FreeGameRound >= 1; });
    KillClient();
    SoundPlays plays;
    std::map<std::string, double> firstPlayed;
    Object listener;
    SysAudio::onPlay.Subscribe(listener,
                               [&](const AudioInfo& info) { firstPlayed.try_emplace(info.clip.name, Time::Now()); });
    SignIn();
    TakeSeat("LotusLadRisen");
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const AudioTag boom = LotusLad_FreeGameBoom;
    const AudioTag song = LotusLad_BGM_Freegame;
    ASSERT_TRUE(firstPlayed.contains(boom.name) && firstPlayed.contains(song.name));
    EXPECT_NEAR(firstPlayed[song.name] - firstPlayed[boom.name], 3, 0.05);
    EXPECT_EQ(plays.Of(LotusLad_BGM_Normal), 0);
    EXPECT_EQ(plays.Of(LotusLad_BGM_Freegame), 1);
    PlayOut();
    EXPECT_EQ(plays.Of(LotusLad_BGM_Normal), 1);
    ExpectCreditSettled();
}

// 4 s after its settlement opens the closing waits 1.5 s when the free games' total, as an amount, reaches the third
// of the celebration steps, and 0.5 s otherwise, whatever the total is to the bet. The settlement stays up over the
// base game after the closing.
TEST_F(LotusLadRound, TheClosingWaitsByTheTotalsAmountNotItsRatioToTheBet) {
    Deal("free-games-x4");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    const double total = Slot().freeGame.bonusWin;
    ASSERT_GE(CalculateAwardRate(total), PLGameData::CelebrateBet[2]) << "a total that its ratio would celebrate";
    WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    constexpr double kEndHold = 0.1;
    const double wait = total >= PLGameData::CelebrateBet[2] ? 1.5 : 0.5;
    // Then the free games' celebration runs its time: twice the show time of a type from the second to the last.
    const int type = GetAwardShowType(Slot().freeGame.GameWin());
    const double celebration = type >= 2 && type <= 6 ? 2 * GetAwardShowTime(type) : 0.5;
    EXPECT_NEAR(Time::Now() - opened, 4 + wait + celebration + kEndHold, 0.05) << "a total of " << total;
    ASSERT_TRUE(Slot().banner->IsOpen()) << "the settlement stays";
    EXPECT_EQ(Sight::TextOf(*Sight::Find("BannerTitle")), Tr("slot.total_win").Str()) << "the settlement's words";
    PlayOut();
    ExpectCreditSettled();
}

// The exit stays locked through the last free round's closing show, while the free games are still the server's,
// and is free again once the next idle has ended them.
TEST_F(LotusLadRound, TheExitStaysLockedUntilTheFreeGamesHaveEnded) {
    const auto exitLocked = [] { return MainPlaneManager::Instance()->ExitButton.IsLock; };
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [] { return IsLastFreeSpin() && Slot().banner->IsOpen(); });
    EXPECT_TRUE(exitLocked()) << "as the settlement opens";
    WaitUntil("the round's end", [] { return !Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_TRUE(exitLocked()) << "through the celebration";
    PlayOut();
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_FALSE(exitLocked()) << "once the free games have ended";
    ExpectCreditSettled();
}

// The spin button is dead from the settlement's show until the free games' celebration has run its first second.
TEST_F(LotusLadRound, TheSpinButtonIsDeadThroughTheClosingShow) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free round's score",
              [] { return IsLastFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    PlayUntil("the settlement", [] { return Slot().banner->IsOpen(); });
    const double opened = Time::Now();
    bool live = false;
    WaitUntil("the spin button's return", [&] {
        live = !Slot().mBetController->isLock;
        return live || !Slot()._S->Is<Slot_State_ScoreAnimation>();
    });
    EXPECT_TRUE(live) << "through the celebration";
    EXPECT_GE(Time::Now() - opened, 4.5 - 0.05) << "the show runs 4.5 s from its settlement";
    PlayOut();
    ExpectCreditSettled();
}

// A whole reel that turns: the title sounds as it lights, again as Mr Lee leaves, and as it goes out; Mr Lee comes in
// silently and yells once, and the cheer is heard only as the lines' cue when the best line is of a character.
TEST_F(LotusLadRound, AWholeReelsChangeSoundsTheTitleThreeTimes) {
    SoundPlays plays;
    Deal("change-reel");
    Stake();
    PlayOut();
    EXPECT_EQ(plays.Of(LotusLad_LotusTitleChange), 3);
    EXPECT_EQ(plays.Of(LotusLad_AttakeYelling), 1);
    EXPECT_EQ(plays.Of(LotusLad_Satin), 1);
    const Win* best = nullptr;
    for (const Win& win : Slot().evaluation.outcome.wins) {
        if (!best || win.pay >= best->pay) best = &win;
    }
    const bool cheers = best && (best->symbol <= Miss_Cai || best->symbol == Mr_Lee);
    EXPECT_EQ(plays.Of(LotusLad_Character), cheers ? 1 : 0);
    ExpectCreditSettled();
}

// Mr Lee takes up his long fire as he fades in, 0.8 s after he is placed, keeps it through his attack on the reels
// 3.5 s later, and lets it go 2 s after that, as he fades away.
TEST_F(LotusLadRound, MrLeesLongFireBurnsFromHisFadeInToHisFadeOut) {
    SoundPlays plays;
    Deal("change-reel");
    Stake();
    PlayUntil("Mr Lee", [] { return Slot().character->ActiveSelf(); });
    const Animator& mrLee = Slot().character->Get<Animator>();
    const double placed = Time::Now();
    EXPECT_FALSE(mrLee.IsIn("LongFire"));
    PlayUntil("his long fire", [&] { return mrLee.IsIn("LongFire"); });
    EXPECT_NEAR(Time::Now() - placed, 0.8, 0.1);
    PlayUntil("his attack", [&] { return plays.Of(LotusLad_ChangePad) > 0; });
    EXPECT_NEAR(Time::Now() - placed, 0.8 + 3.5, 0.1);
    EXPECT_TRUE(mrLee.IsIn("LongFire"));
    PlayUntil("the fire going out", [&] { return !mrLee.IsIn("LongFire"); });
    EXPECT_NEAR(Time::Now() - placed, 0.8 + 3.5 + 2, 0.1);
    PlayOut();
}

// The reel that turns wholly wild first: its cells were not all wild on the first board, and are on the final one.
int LowestTurnedReel() {
    const CellMap& cells = Round().SlotInfo;
    constexpr int kFinal = 15;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Cells reelCells = kGrid.CellsOf(reel);
        const auto wild = [&](int offset) {
            return std::ranges::all_of(reelCells, [&](int cell) { return cells.at(cell + offset) == Mr_Lee; });
        };
        if (!wild(0) && wild(kFinal)) return reel;
    }
    return -1;
}

// When Mr Lee's attack ends, the turned reel's cells show the wild at once, and the lines light with them.
TEST_F(LotusLadRound, AWholeReelShowsItsWildsAndLightsTheLinesAsTheAttackEnds) {
    SoundPlays plays;
    Deal("change-reel");
    Stake();
    const int reel = LowestTurnedReel();
    ASSERT_GE(reel, 0);
    const int cell = kGrid.Cell(reel, 0);
    PlayUntil("the attack", [&] { return plays.Of(LotusLad_ChangePad) > 0; });
    EXPECT_FALSE(Slot().winShow->bingoAnimPlay);
    PlayUntil("the turn", [&] { return Slot().reels->mResult.at(cell) == Mr_Lee; });
    EXPECT_EQ(Slot().reels->Cell(cell).Symbol(), Mr_Lee);
    EXPECT_EQ(Slot().winShow->bingoAnimPlay, !Slot().evaluation.outcome.wins.empty());
    PlayOut();
    ExpectCreditSettled();
}

// The lines light during a change show, seconds before the score; the score still counts the win up under them.
TEST_F(LotusLadRound, TheWinCountsUpAfterAChangeShow) {
    for (const char* scenario : {"change-cells", "change-three-reels"}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the change", [] { return Slot().changing; });
        PlayUntil("the score", [] { return !Slot().changing; });
        const double win = MainUser().GameWinCredit();
        ASSERT_GT(win, 0);
        bool counted = false;
        PlayUntil("the whole win", [&] {
            const double shown = MainUser().ArtWinCredit();
            counted = counted || (shown > 0 && shown < win);
            return shown >= win;
        });
        EXPECT_TRUE(counted);
        PlayOut();
        ExpectCreditSettled();
    }
}

// Of two turned reels Mr Lee stands on either, at random, but takes his end pose on the lower one.
TEST_F(LotusLadRound, MrLeeTakesHisEndPoseOnTheLowerOfTwoTurnedReels) {
    bool stoodOnTheUpper = false;
    for (int round = 0; round < 8 && !stoodOnTheUpper; ++round) {
        SCOPED_TRACE(round);
        SoundPlays plays;
        Deal("change-two-reels");
        Stake();
        PlayUntil("Mr Lee", [] { return Slot().character->ActiveSelf(); });
        const Vec3 stood = Slot().character->WorldPosition();
        const int lower = LowestTurnedReel();
        ASSERT_GE(lower, 0);
        const Vec3 onLower = Slot().reels->Cell(kGrid.Cell(lower, 1)).GetNode().WorldPosition();
        PlayUntil("his leaving", [&] { return plays.Of(LotusLad_Satin) > 0; });
        Wait(0.05);
        const Vec3 posed = Slot().character->WorldPosition();
        EXPECT_NEAR(posed.x, onLower.x, 0.5);
        EXPECT_NEAR(posed.y, onLower.y, 0.5);
        stoodOnTheUpper = std::abs(stood.x - onLower.x) > 0.5;
        PlayOut();
    }
    EXPECT_TRUE(stoodOnTheUpper) << "no round in which he stood on the upper reel";
}

// The game's help is three pages, the pays with each symbol's all-of-a-kind award, the special symbols and the lines,
// before the jackpots' page.
TEST_F(LotusLadRound, TheHelpIsThreePagesOfTheGamesOwn) {
    Tap("MenuButton");
    WaitFor("HelpButton");
    Tap("HelpButton");
    WaitFor("HelpPageNumber");
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 4");
    // The boy's card: his all-of-a-kind award above his line pays.
    std::vector<std::string> counts;
    for (const Node* count : Sight::FindAll("Pays1/Count")) counts.push_back(Sight::TextOf(*count));
    EXPECT_THAT(counts, testing::UnorderedElementsAre("15×", "5×", "4×", "3×"));
}

// The free games' panel takes the layout of the way the game stands at the next frame: upright, its backing stretched
// to 3.2 times its height, the box 265 under its middle, the title larger, above and to the left, and the settlement
// card at full size; lying, all as drawn, the card at 0.8.
TEST_F(LotusLadRound, TheFreeGamesPanelIsLaidOutForTheWayTheGameStands) {
    PlayToTheFreeGamesBanner("free-games-x2", false);
    const Node& panel = Slot().freeGamePanel->GetNode();
    const Node& box = panel.Child("FreeGameBox");
    const Node& backing = panel.Child("MiniGamePanelBG");
    const Node& title = panel.Child("BonusTitle");
    PlayUntil("the box", [&] { return box.ActiveSelf(); });
    PlayFor(1);
    const auto card = [] { return Scenes::FindNode("BannerCard", true); };
    ASSERT_NE(card(), nullptr);
    struct Layout {
        Vec3 backingScale, boxAt, titleAt;
        float titleScale, cardScale;
    };
    const auto expect = [&](const Layout& layout) {
        EXPECT_TRUE(backing.ActiveSelf());
        EXPECT_TRUE(title.ActiveSelf());
        EXPECT_EQ(backing.scale, layout.backingScale);
        EXPECT_EQ(backing.size, box.size);
        EXPECT_EQ(box.position, layout.boxAt);
        EXPECT_EQ(title.position, layout.titleAt);
        EXPECT_EQ(title.scale, Vec3(layout.titleScale, layout.titleScale, layout.titleScale));
        EXPECT_FLOAT_EQ(card()->scale.x, layout.cardScale);
    };
    const Layout lying{{1, 1, 1}, {0, 0, 0}, {0, 242, 0}, 1, 0.8f};
    expect(lying);
    UserInterfaceInfo().GameOientation = Orientation::Vertical;
    PlayFor(0.02);
    expect({{1, 3.2f, 1}, {0, -265, 0}, {-139, 421, 0}, 1.2f, 1});
    UserInterfaceInfo().GameOientation = Orientation::Horizontal;
    PlayFor(0.02);
    expect(lying);
}

}  // namespace
}  // namespace gh::lotus_lad
