#include <map>
#include <set>

#include "core/ui/DatePicker.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "games/slots/ShadowBlade/Sounds.h"
#include "games/slots/duel_line/DuelLineGame.h"
#include "slot/SlotStates.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::duel_line {
namespace {

class ShadowBladeRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("ShadowBlade");
    }

    static DuelLineGame& Slot() { return *Scenes::Find<DuelLineGame>(); }
};

// A retrigger makes the series twenty spins long; its twentieth is still recognised as the last.
TEST_F(ShadowBladeRound, ARetriggeredSeriesSettlesOnItsLastSpinAndGivesBackAutoPlay) {
    Deal("retrigger");
    Deal("lose");
    Tap("TurboButton");
    Tap("AutoButton");
    Tap("SpinButton");
    WaitUntil("a free spin", [] { return Round().FreeGameRound == 1; }, kRoundTimeout);
    EXPECT_FALSE(CheckQuick() || UserInterfaceInfo().CheckAuto());
    WaitUntil("the settlement", [] { return Slot().banner->IsOpen() && !Round().FreeGameAction; }, 300);
    EXPECT_EQ(Round().FreeGameRound, 20);
    EXPECT_EQ(Round().FreeGameRoundTotal, 20);
    WaitUntil("the next paid spin", [this] { return Game().PaidRounds() == 2; }, kRoundTimeout);
    EXPECT_TRUE(CheckQuick());
    EXPECT_EQ(UserInterfaceInfo().AutoTime, 9);
    PlayOut();
    ExpectCreditSettled();
}

// As a series begins auto play is put aside, and the reset that follows the trigger finds it gone at once: the spin
// button takes its normal mode and face half a second before the first free spin is asked for.
TEST_F(ShadowBladeRound, TheSpinButtonLeavesItsAutoPlayFaceAsTheSeriesResetFindsNoAutoPlay) {
    Deal("free-games");
    Deal("lose");
    Tap("AutoButton");
    Tap("SpinButton");
    const auto face = [] { return Slot().mBetController->GetNode().Get<Image>().sprite; };
    const Sprite running = face();
    EXPECT_EQ(running, FindSprite("Bet_Running"));
    WaitUntil("auto play put aside", [] { return CheckFreeGame() && !UserInterfaceInfo().CheckAuto(); }, kRoundTimeout);
    const int dealt = RoundsDealt();
    Wait(0.1);
    EXPECT_EQ(RoundsDealt(), dealt);
    EXPECT_TRUE(Slot()._S->Is<Slot_State_Reset>());
    EXPECT_EQ(Slot().mBetController->NowMode, BetButtonMode::Nomal);
    EXPECT_NE(face(), running);
    PlayOut();
}

// The free game's opening holds the trigger's round for its 7 s alone: the first free spin comes half a second later.
TEST_F(ShadowBladeRound, TheFirstFreeSpinFollowsTheFreeGamesOpening) {
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the free game's opening",
              [&] { return plays.Of(shadow_blade::ShadowBlade_Sound::ShadowBlade_FGTrans) > 0; });
    const double start = Time::Now();
    PlayUntil("the first free spin", [] { return Round().FreeGameRound == 1 && !Slot().reels->AtRest(); });
    EXPECT_NEAR(Time::Now() - start, 7.5, 0.2);
    PlayOut();
}

// The markers of exactly the winning lines show with the presentation; the next spin puts them out.
TEST_F(ShadowBladeRound, TheWinningLinesMarkersShowWithThePresentation) {
    const Node& markers = Slot().reels->GetNode().Child("ScoreObj");
    ASSERT_EQ(markers.ChildCount(), 25);
    const auto shown = [&] {
        std::set<int> lines;
        for (int index = 0; index < markers.ChildCount(); ++index) {
            if (markers.Child(index).ActiveSelf()) lines.insert(index + 1);
        }
        return lines;
    };
    EXPECT_TRUE(shown().empty());

    Deal("big-win");
    Stake();
    PlayUntil("the presentation", [] { return Slot().winShow->bingoAnimPlay; });
    Wait(0.1);
    std::set<int> won;
    for (const Win& win : Slot().outcome.wins) won.insert(win.line);
    ASSERT_GE(won.size(), 2u);
    EXPECT_EQ(shown(), won);
    PlayOut();
    EXPECT_EQ(shown(), won) << "until the next spin";
    EXPECT_FALSE(Slot().winShow->Lit().empty()) << "the lines stay lit as well";

    Deal("lose");
    Stake();
    WaitUntil("the next spin", [] { return !Slot().reels->AtRest(); });
    EXPECT_TRUE(shown().empty());
    PlayOut();
}

// The round's symbol sound starts as its lines light and again with its win, so a winning round starts it twice at
// once; three scatters alone start it once, with their own hit; a lost round not at all.
TEST_F(ShadowBladeRound, TheSymbolSoundStartsWithTheLinesAndAgainWithTheRoundsWin) {
    using enum shadow_blade::ShadowBlade_Sound;
    struct Case {
        const char* scenario;
        int bingo;
        int scatterHit;
    };
    for (const Case& test : {Case{"win", 2, 0}, Case{"scatters-alone", 1, 1}, Case{"lose", 0, 0}}) {
        SCOPED_TRACE(test.scenario);
        Deal(test.scenario);
        Stake();
        SoundPlays plays;
        PlayUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
        Wait(0.5);
        EXPECT_EQ(plays.Of(ShadowBlade_Bingo), test.bingo);
        EXPECT_EQ(plays.Of(ShadowBlade_scatter_hit), test.scatterHit);
        PlayOut();
    }
}

// The celebration's payout loop ends on its closing sound, whether its time runs out or a tap ends it.
TEST_F(ShadowBladeRound, TheCelebrationEndsOnItsPayoutSound) {
    for (const bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "tapped" : "timed out");
        SoundPlays plays;
        Deal("big-win");
        Stake();
        if (tapped) {
            PlayUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
            Wait(1);
            Tap("SpinButton");
        }
        PlayOut();
        EXPECT_EQ(plays.Of(shadow_blade::ShadowBlade_Sound::ShadowBlade_snd_payout_end), 1);
        EXPECT_FALSE(GameAudio().IsSoundPlaying(shadow_blade::ShadowBlade_Sound::ShadowBlade_snd_payout));
    }
}

// The loser bleeds and the winner takes its pose once the strike has played out: the fall's two hurts, or the throw.
// The blood fades in evenly, and the winner's multiplier shows as the pose opens.
TEST_F(ShadowBladeRound, ADuelsBloodAndPoseFollowTheStrike) {
    struct Case {
        const char* scenario;
        int reel;
        double blood, final, pose;  // seconds from the board's opening to the blood, the multiplier and the pose's idle
    };
    for (const Case& duel : {Case{"duel", 2, 1.1, 2.2, 2.5}, Case{"duel-enemy", 1, 0.9, 2.0, 2.3}}) {
        SCOPED_TRACE(duel.scenario);
        const DuelBoard& board = *Slot().SuperWildControllers.at(duel.reel);
        Deal(duel.scenario);
        Stake();
        WaitUntil("the duel", [&] { return board.IsShown(); }, 30);
        const double start = Time::Now();
        std::optional<double> blood, final;
        std::optional<float> halfway;  // the blood's opacity half way through its 1 s fade-in
        WaitUntil("the winner's pose", [&] {
            const float alpha = std::max(board.upBlood->alpha, board.downBlood->alpha);
            if (!blood && alpha > 0) blood = Time::Now() - start;
            if (blood && !halfway && Time::Now() - start >= *blood + 0.5) halfway = alpha;
            if (!final && !board.finalText->GetText().empty()) final = Time::Now() - start;
            return board.InWinIdle();
        });
        ASSERT_TRUE(blood.has_value());
        ASSERT_TRUE(final.has_value());
        EXPECT_NEAR(*blood, duel.blood, 0.1);
        ASSERT_TRUE(halfway.has_value());
        EXPECT_NEAR(*halfway, 0.5, 0.1) << "in equal steps";
        EXPECT_NEAR(*final, duel.final, 0.1);
        EXPECT_EQ(board.finalText->GetText(), MultiplierText(Round().LeftWild_X.at(duel.reel)));
        EXPECT_NEAR(Time::Now() - start, duel.pose, 0.1);
        PlayOut();
    }
}

// Two duel reels open one after the other: the second only once the first one's winner stands in its pose.
TEST_F(ShadowBladeRound, ASecondDuelReelOpensOnceTheFirstWinnerStandsInItsPose) {
    const DuelBoard& first = *Slot().SuperWildControllers.at(1);
    const DuelBoard& second = *Slot().SuperWildControllers.at(3);
    Deal("duel-two");
    Stake();
    WaitUntil("the first duel", [&] { return first.IsShown(); }, 30);
    bool early = false;
    WaitUntil("the second duel", [&] {
        early = early || (second.IsShown() && !first.InWinIdle());
        return second.IsShown();
    });
    EXPECT_FALSE(early);
    EXPECT_TRUE(first.InWinIdle());
    EXPECT_FALSE(second.InWinIdle());
    PlayOut();
}

// When both fighters carry the winner's value, the player's side strikes and the enemy bleeds, but the pose and the
// final multiplier are the enemy's, in the duel and in the win show.
TEST_F(ShadowBladeRound, ADuelOfEqualValuesStrikesForThePlayerAndPosesTheEnemy) {
    DuelBoard& board = *Slot().SuperWildControllers.at(0);
    board.StartDuel(4, 4, 4);
    WaitUntil("the blood", [&] { return board.upBlood->alpha > 0 || board.downBlood->alpha > 0; }, 3);
    EXPECT_GT(board.upBlood->alpha, 0) << "the enemy bleeds";
    EXPECT_EQ(board.downBlood->alpha, 0);
    WaitUntil("the pose", [&] { return board.InWinIdle(); }, 5);
    EXPECT_TRUE(board.enemy->IsIn("WinIdle"));
    EXPECT_FALSE(board.player->IsIn("WinIdle"));
    EXPECT_EQ(board.finalText->GetText(), "4*");

    SoundPlays plays;
    board.FinalDuelWinner(4, 4, 4);
    EXPECT_EQ(plays.Of(shadow_blade::ShadowBlade_Sound::ShadowBlade_ShadowBladeVoice02), 1);
    EXPECT_EQ(plays.Of(shadow_blade::ShadowBlade_Sound::ShadowBlade_ShadowBladeVoice01), 0);
    EXPECT_TRUE(board.enemy->IsIn("Win"));
    board.BackToDefault();
}

// A duel whose value is neither fighter's ends on the wild with an empty multiplier, in the duel and in the win show.
TEST_F(ShadowBladeRound, ADuelOfNeitherSidesValueEndsOnTheBareWild) {
    DuelBoard& board = *Slot().SuperWildControllers.at(3);
    board.StartDuel(4, 4, 3);
    WaitUntil("the first pose", [&] { return board.InWinIdle(); }, 5);
    board.StartDuel(7, 2, 3);
    WaitUntil("the pose", [&] { return board.InWinIdle(); }, 5);
    EXPECT_TRUE(board.finalWild->ActiveSelf());
    EXPECT_EQ(board.finalText->GetText(), "");
    board.FinalDuelWinner(7, 2, 3);
    EXPECT_TRUE(board.finalWild->ActiveSelf());
    EXPECT_TRUE(board.frame->ActiveSelf());
    EXPECT_EQ(board.finalText->GetText(), "");
    board.BackToDefault();
}

// The opening's song, 3.5 s later the two voices, then the base song and the opening's sound, and 3 s after that the
// game is free.
// The settlement's song gives way to the normal song 4 s on, asked for once: asked again while the settlement's song
// fades, it would fade out and start over.
TEST_F(ShadowBladeRound, TheNormalSongComesBackOnceFourSecondsIntoTheSettlement) {
    using enum shadow_blade::ShadowBlade_Song;
    SoundPlays plays;
    Deal("free-games");
    Stake();
    PlayUntil("the settlement", [&] { return plays.Of(ShadowBlade_Settle) > 0; }, 300);
    const double start = Time::Now();
    plays.Clear();
    WaitUntil("the normal song", [&] { return plays.Of(ShadowBlade_NormalBGM) > 0; }, 10);
    EXPECT_NEAR(Time::Now() - start, 4, 0.1);
    Wait(3);
    EXPECT_EQ(plays.Of(ShadowBlade_NormalBGM), 1);
    PlayOut();
}

// The spins-won panel stands 4.5 s; the remaining spins are written as it goes, after the free-game look came in.
TEST_F(ShadowBladeRound, TheSpinsLeftShowAsTheSpinsWonPanelGoes) {
    Deal("free-games");
    Stake();
    PlayUntil("the spins-won panel", [] { return Slot().banner->IsOpen(); }, kRoundTimeout);
    const double start = Time::Now();
    const auto counting = [] { return Sight::Find("FreeSpinsLeft") != nullptr; };
    WaitUntil("the free-game look", [] { return Slot().freeGame.bonusTime; }, 5);
    EXPECT_FALSE(counting());
    WaitUntil("the spins left", counting, 5);
    EXPECT_NEAR(Time::Now() - start, 4.5, 0.1);
    PlayOut();
}

// The detail shows the spin alone: its reels and lines, with no serial number or time of the record over them.
TEST_F(ShadowBladeRound, TheHistoryDetailWritesNothingOfItsRecordOverTheSpin) {
    Deal("win");
    Play();
    Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    PlayFor(0.5);
    WaitFor("HistoryRow0/serial");
    Tap("HistoryRow0");
    WaitFor("HistoryLines");
    const Node* subtitle = Sight::Find("HistoryDetail/Subtitle");
    EXPECT_TRUE(subtitle == nullptr || Sight::TextOf(*subtitle).empty()) << Sight::TextOf(*subtitle);
}

// The reset button puts the drop-downs back; the dates follow only a period that goes back to today.
TEST_F(ShadowBladeRound, TheResetButtonKeepsDatesPickedUnderTodaysPeriod) {
    const auto askedStart = [this] {
        Tap("HistorySearchButton");
        Wait(0.2);
        return Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata->StartTime;
    };
    Tap("MenuButton");
    Tap("HistoryButton");
    const DateTime picked = Time::Date().AddDays(-3);
    Scenes::FindNode("HistoryStartDate")->Get<DatePicker>().OutChange(picked);
    Tap("HistoryResetButton");
    EXPECT_EQ(askedStart(), picked.Format("yyyy/MM/dd"));
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistoryResetButton");
    EXPECT_EQ(askedStart(), Time::Date().Format("yyyy/MM/dd"));
}

TEST_F(ShadowBladeRound, TheOpeningRunsItsSongVoicesAndSoundOnTime) {
    using namespace shadow_blade;
    struct FirstPlays : Object {
        std::map<std::string, double> at;
        FirstPlays() {
            SysAudio::onPlay.Subscribe(*this,
                                       [this](const AudioInfo& info) { at.try_emplace(info.clip.name, Time::Now()); });
        }
        double Of(const AudioTag& tag) const { return at.contains(tag.name) ? at.at(tag.name) : -1; }
    };
    Leave();
    FirstPlays plays;
    TakeSeat("ShadowBlade");
    WaitUntil("the end of the opening", [] { return !Slot().opening->ActiveSelf(); }, 20);
    const double start = plays.Of(ShadowBlade_Song::ShadowBlade_OpBGM);
    ASSERT_GE(start, 0);
    EXPECT_NEAR(plays.Of(ShadowBlade_Sound::ShadowBlade_ShadowBladeVoice01) - start, 3.5, 0.1);
    EXPECT_NEAR(plays.Of(ShadowBlade_Sound::ShadowBlade_ShadowBladeVoice02) - start, 3.5, 0.1);
    EXPECT_NEAR(plays.Of(ShadowBlade_Sound::ShadowBlade_OpSE) - start, 3.6, 0.1);
    EXPECT_NEAR(Time::Now() - start, 6.6, 0.1);
    EXPECT_TRUE(Game().IsAtRest());
}

TEST_F(ShadowBladeRound, TheOpeningHoldsTheSpinButIsSkippedInTheMiddleOfASeries) {
    Leave();
    TakeSeat("ShadowBlade");
    ASSERT_TRUE(Slot().opening->ActiveSelf());
    EXPECT_FALSE(Game().IsAtRest());
    WaitUntil("the end of the opening", [] { return !Slot().opening->ActiveSelf(); }, 20);
    EXPECT_TRUE(Game().IsAtRest());

    Deal("free-games");
    Stake();
    PlayUntil("the second free spin", [] { return Round().FreeGameRound == 2; });
    KillClient();
    SignIn();
    TakeSeat("ShadowBlade");
    EXPECT_FALSE(Slot().opening->ActiveSelf());
    PlayUntil("the end of the series", [] { return !CheckFreeGame(); });
    PlayOut();
    ExpectCreditSettled();
}

// In test mode, without the server, the game draws its own boards: at most one scatter a reel, and every reel with a
// wild turned into a duel with either fighter's multiplier. It pays what it reckons.
TEST_F(ShadowBladeRound, InTestModeItPlaysItsOwnBoardsAndDuels) {
    Sys().IsRealResult = false;
    Slot().TsetStaticVar = true;
    const int dealt = RoundsDealt();
    int duels = 0;
    for (int spin = 0; spin < 6; ++spin) {
        SCOPED_TRACE(spin);
        Play();
        const Board& board = Slot().reels->mResult;
        const std::vector<int>& multipliers = Round().LeftWild_X;
        ASSERT_EQ(multipliers.size(), 5u);
        for (int reel = 0; reel < kReels; ++reel) {
            const Cells cells = kGrid.CellsOf(reel);
            const auto count = [&](int symbol) {
                return std::ranges::count_if(cells, [&](int cell) { return board.at(cell) == symbol; });
            };
            EXPECT_LE(count(Scatter), 1) << "reel " << reel;
            EXPECT_EQ(count(Wild), 0) << "a wild makes its reel a duel";
            EXPECT_TRUE(count(Duel) == 0 || count(Duel) == kRows) << "a duel takes the whole reel";
            const int multiplier = multipliers[reel];
            EXPECT_TRUE(count(Duel) == 0 ? multiplier == 0 : multiplier == 12 || multiplier == 23) << multiplier;
            duels += count(Duel) > 0 ? 1 : 0;
        }
        EXPECT_NEAR(Slot().LocalWin(), Slot().ServerWin(), 1e-6);
    }
    EXPECT_GT(duels, 0) << "wilds are one draw in thirteen";
    EXPECT_EQ(RoundsDealt(), dealt);
    Sys().IsRealResult = true;
}

// A cell whose symbol plays draws above the cell under it, behind that cell's own place; the bottom row keeps its
// place, a cell that stops goes back to its own, and a spin puts every cell back.
TEST_F(ShadowBladeRound, APlayingSymbolDrawsAboveTheCellUnderIt) {
    struct Case {
        Cells lit;
        std::vector<int> rows;  // reel 0's rows in drawing order
    };
    const std::vector<Case> cases{
        {{1}, {0, 2, 1, 3, 4}}, {{1, 2}, {0, 1, 3, 2, 4}},          {{3, 4}, {0, 1, 2, 4, 3}},
        {{4}, {0, 1, 2, 3, 4}}, {{0, 1, 2, 3, 4}, {0, 1, 2, 4, 3}},
    };
    DuelLineGame& slot = Slot();
    const auto drawn = [&slot] {
        std::vector<int> rows{0, 1, 2, 3, 4};
        std::ranges::sort(rows, {}, [&slot](int row) { return slot.reels->Cell(row).GetNode().SiblingIndex(); });
        return rows;
    };
    for (const Case& test : cases) {
        slot.winShow->ShowCells(test.lit);
        EXPECT_EQ(drawn(), test.rows) << ::testing::PrintToString(test.lit);
        slot.winShow->Clear();
        EXPECT_EQ(drawn(), (std::vector{0, 1, 2, 3, 4}));
    }
    slot.winShow->ShowCells({0, 2});
    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the reels", [&slot] { return slot._S->Is<Slot_State_RollRun>(); }, kRoundTimeout);
    EXPECT_EQ(drawn(), (std::vector{0, 1, 2, 3, 4}));
    PlayOut();
}

}  // namespace
}  // namespace gh::duel_line
