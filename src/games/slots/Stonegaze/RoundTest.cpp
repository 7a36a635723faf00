#include <map>
#include <set>

#include "core/audio/SysAudioHelper.h"
#include "core/store/SysPlayerController.h"
#include "core/text/LocalizationManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/motion/Skeleton.h"
#include "engine/widgets/Text.h"
#include "games/slots/Stonegaze/BetLevelHover.h"
#include "games/slots/Stonegaze/Manager.h"
#include "games/slots/Stonegaze/Sounds.h"
#include "platform/Device.h"
#include "slot/RoundChecks.h"
#include "slot/SlotStates.h"
#include "slot/kit/CellView.h"
#include "slot/panel/BetController.h"
#include "slot/panel/BetPlanes.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"
#include "tools/TestPanels.h"

namespace gh::stonegaze {
namespace {

class StonegazeRound : public ClientTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Stonegaze");
    }

    static Stonegaze_QvGM& Slot() { return *Scenes::Find<Stonegaze_QvGM>(); }
    // The lines showing between the rows of a reel.
    static int DividerLines(int reel) {
        const Node* divider = Sight::Find(fmt::format("Divider{}", reel));
        if (divider == nullptr) return 0;
        int shown = 0;
        for (const Node* line : divider->Children()) shown += line->ActiveSelf() ? 1 : 0;
        return shown;
    }
    double Balance() { return Server().account().balance; }
    // The rounds that the client has told the server it has shown.
    int GameEnds() {
        return static_cast<int>(std::ranges::count(Server().Requests(OperationCode::RoomActorActionUpdate),
                                                   ActorUpdataCode::UpdateGameState, &GameData::actorUpdataCode));
    }
};

// Two bet units to a level, from the bounds that the seat brings.
TEST_F(StonegazeRound, TheLevelFollowsTheBetUnit) {
    Tap("BetButton");
    for (int index : {3, 4, 7, 8, 1}) {
        Tap(fmt::format("Bet{}", index));
        Wait(0.2);
        EXPECT_EQ(Stonegaze_QvGM::SetStonegazeLevel(), index / 2) << index;
        EXPECT_TRUE(TextOf("BetLevel").starts_with(fmt::format("LEVEL {}", index / 2 + 1))) << TextOf("BetLevel");
        EXPECT_EQ(TextOf("BetLevelNumber"), std::to_string(3 * (index / 2) + 1));
    }
    Play();
    ExpectCreditSettled();
}

// A bet entry fades while the pointer rests on it, and comes back as the pointer moves on to another.
TEST_F(StonegazeRound, ABetEntryFadesWhileThePointerRestsOnIt) {
    Tap("BetButton");
    const auto rest = [this](const char* entry) {
        Input::InjectPointerMove(*Input::FindTapPoint(*Sight::Find(entry)));
        Wait(0.1);
    };
    const auto alpha = [](const char* entry) { return Sight::Find(entry)->alpha; };
    rest("Bet4");
    EXPECT_FLOAT_EQ(alpha("Bet4"), Stonegaze_BetLevelUI::kFaded);
    EXPECT_FLOAT_EQ(alpha("Bet3"), 1);
    rest("Bet3");
    EXPECT_FLOAT_EQ(alpha("Bet4"), 1);
    EXPECT_FLOAT_EQ(alpha("Bet3"), Stonegaze_BetLevelUI::kFaded);
    rest("SpinButton");
    EXPECT_FLOAT_EQ(alpha("Bet3"), 1);
}

// A bet the credit cannot pay shows its text greyed; pointed at, the entry writes it white, and keeps it white once
// the pointer has left.
TEST_F(StonegazeRound, AnUnpayableBetEntryTurnsWhiteWhenPointedAt) {
    MainUser().SetCurCredit(3);
    Tap("BetButton");
    Wait(0.2);
    const auto textColor = [](const char* entry) {
        return Sight::Find(entry)->FindInChildren<Text>()->GetNode().color;
    };
    ASSERT_NE(textColor("Bet9"), kWhite) << "the bet of 200 is beyond a credit of 3";
    // A bet it cannot take offers no tap: the pointer rests on its middle.
    const auto rest = [this](const char* entry) {
        Input::InjectPointerMove(Sight::Find(entry)->WorldRect().Centre());
        Wait(0.1);
    };
    rest("Bet9");
    EXPECT_FLOAT_EQ(Sight::Find("Bet9")->alpha, Stonegaze_BetLevelUI::kFaded);
    EXPECT_EQ(textColor("Bet9"), kWhite);
    rest("SpinButton");
    EXPECT_FLOAT_EQ(Sight::Find("Bet9")->alpha, 1);
    EXPECT_EQ(textColor("Bet9"), kWhite);
}

// A reel runs at the round's height from its first turn on, and lands on it.
TEST_F(StonegazeRound, ReelsGrowAsTheyTurnAndCountTheWays) {
    Deal("expansion-3087");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(Slot().reels->ReelAt(4).GetNode().size.y, Slot().reels->ReelAt(0).GetNode().size.y);
    WaitUntil("the omen", [] { return Sight::Find("Omen") != nullptr; });
    EXPECT_TRUE(Slot().reels->Cell(26).GetNode().ActiveSelf()) << "reel 4 still turned at three rows";
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    EXPECT_EQ(Slot().waysCount, 3087);
    EXPECT_EQ(TextOf("WaysCount"), "3087");
    EXPECT_TRUE(Slot().reels->Cell(26).GetNode().ActiveSelf());
    EXPECT_EQ(DividerLines(4), 6) << "a reel of seven rows has six lines between them";
    PlayOut();

    Deal("243-ways");
    Stake();
    Wait(1);
    EXPECT_TRUE(Slot().reels->ReelAt(4).IsSpinning());
    EXPECT_FALSE(Slot().reels->Cell(26).GetNode().ActiveSelf()) << "reel 4 turned on at seven rows";
    PlayOut();
    EXPECT_EQ(TextOf("WaysCount"), "243");
    EXPECT_FALSE(Slot().reels->Cell(9).GetNode().ActiveSelf());
    EXPECT_EQ(DividerLines(4), 0) << "a reel of three rows has no lines outside free games";
    ExpectCreditSettled();

    SCOPED_TRACE("in free games every growing reel has its lines, three rows too");
    Deal("free-games");
    Stake();
    PlayUntil("a free round landed", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    for (int reel = 2; reel < kReels; ++reel) {
        EXPECT_EQ(DividerLines(reel), Slot().reelCount[reel] - 1) << "reel " << reel;
    }
    EXPECT_EQ(Sight::Find("Divider1"), nullptr);
    PlayOut();
}

// A base-game round whose reels grow holds them while the omen plays and the light rises over the growing reels: the
// ways count up to the round's before the first reel stops, and each sound of it plays once. A tap meanwhile stops
// the reels at once and plays the expansion again from its omen.
TEST_F(StonegazeRound, AnExpansionHoldsTheReelsThroughItsOmenAndCountsTheWaysFirst) {
    const auto omen = [] { return Sight::Find("Omen") != nullptr; };
    Deal("expansion-3087");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    const double start = Time::Now();
    SoundPlays plays;
    EXPECT_TRUE(Slot().ways3->IsIn("Reset") || Slot().ways3->IsIn("On")) << "the counter settles as the spin starts";
    WaitUntil("the omen", omen);
    WaitUntil("the ways counting", [] { return Slot().ways3->IsIn("Hit"); }, 5);
    const Node* light = Sight::Find("ReelExtend4");
    ASSERT_NE(light, nullptr);
    WaitUntil("the light's shimmer", [light] { return light->Get<Animator>().IsIn("Loop"); }, 1);
    WaitUntil("the first reel's stop", [] { return !Slot().reels->ReelAt(0).IsSpinning(); }, 10);
    EXPECT_GT(Time::Now() - start, 5.6);
    EXPECT_EQ(TextOf("WaysCount"), "3087") << "the ways had not counted up before the reels stopped";
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    for (const Stonegaze_Sound sound : {SG_snd_reel_expand_1_1, SG_snd_reel_expand_1, SG_snd_ways_2}) {
        EXPECT_EQ(plays.Of(sound), 1) << EnumName(sound);
    }
    PlayOut();

    SCOPED_TRACE("a tap during the omen");
    Deal("expansion-3087");
    Stake();
    WaitUntil("the omen", omen);
    Wait(1);
    plays.Clear();
    Tap("SpinButton");
    const double tapped = Time::Now();
    Wait(0.1);
    EXPECT_TRUE(omen()) << "the omen went before it played again";
    WaitUntil("the reels at rest", [] { return Slot().reels->AtRest(); }, 1);
    WaitUntil("the omen again", [&plays] { return plays.Of(SG_snd_reel_expand_1_1) > 0; }, 1);
    EXPECT_NEAR(Time::Now() - tapped, 0.5, 0.05);
    EXPECT_LT(Sight::Find("Omen")->scale.x, 1) << "the omen went on from where it was";
    PlayOut();
    EXPECT_EQ(TextOf("WaysCount"), "3087");

    SCOPED_TRACE("a tap once the last reel lands stops nothing and plays no expansion again");
    Object probe;
    bool lastLands = false;
    Slot().reels->onMayStop.Subscribe(probe, [&lastLands](int reel) { lastLands = lastLands || reel == kReels - 1; });
    Deal("expansion-3087");
    Stake();
    WaitUntil("the last reel's landing", [&lastLands] { return lastLands; }, 10);
    plays.Clear();
    Tap("SpinButton");
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    Wait(4);
    EXPECT_EQ(plays.Of(SG_snd_reel_stop), 0);
    EXPECT_EQ(plays.Of(SG_snd_reel_expand_1_1), 0) << "the expansion played again over the award";
    PlayOut();

    SCOPED_TRACE("a tap once the ways have counted leaves them standing through the expansion played again");
    Deal("expansion-3087");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    WaitUntil("the ways counted", [this] { return TextOf("WaysCount") == "3087"; }, 10);
    ASSERT_TRUE(Slot().reels->ReelAt(0).IsSpinning());
    Tap("SpinButton");
    int least = 3087;
    for (int step = 0; step < 60; ++step) {
        Wait(0.1);
        least = std::min(least, std::stoi(TextOf("WaysCount")));
    }
    EXPECT_EQ(least, 3087) << "the ways counted again from 243";
    PlayOut();
    ExpectCreditSettled();
}

// Every round of free games stops its reels a fifth of a second later each, the one that wins them included.
TEST_F(StonegazeRound, ARoundOfFreeGamesStopsItsReelsLater) {
    Object probe;
    std::vector<double> told;
    Slot().reels->onToldToStop.Subscribe(probe, [&told](int) { told.push_back(Time::Now()); });
    // At the slowest speed a reel stops 0.3 s after the one before; reel 1 of "free-games" brings the second scatter
    // and waits a frame more.
    for (const auto& [scenario, gap] : {std::pair{"243-ways", 0.3}, std::pair{"free-games", 0.52}}) {
        SCOPED_TRACE(scenario);
        told.clear();
        Deal(scenario);
        Stake();
        WaitUntil("reel 1's stop", [&told] { return told.size() >= 2; }, 10);
        EXPECT_TRUE(Round().FreeGameAction == (std::string(scenario) == "free-games"));
        EXPECT_NEAR(told[1] - told[0], gap, 0.05);
        PlayOut();
    }
    ExpectCreditSettled();
}

// A stored round of nothing but the first symbol is drawn at random, at its own heights; a seat without one shows
// three rows to a reel.
TEST_F(StonegazeRound, TheFirstBoardTakesItsHeightsFromTheStoredRound) {
    struct Peek : SlotGame {
        static void FirstBoard(SlotGame& game) { (game.*&Peek::ShowFirstBoard)(); }
    };
    const Heights grown{3, 3, 5, 4, 7};
    std::map<int, int> emeralds;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        emeralds[cell] = kGrid.RowOf(cell) < grown.at(kGrid.ReelOf(cell)) ? Emerald : None;
    }
    for (const auto& [stored, heights] :
         {std::pair{emeralds, grown}, std::pair{std::map<int, int>{}, Heights{3, 3, 3, 3, 3}}}) {
        Round().SlotInfo = stored;
        Peek::FirstBoard(Slot());
        EXPECT_EQ(Slot().reelCount, heights);
        EXPECT_EQ(TextOf("WaysCount"), std::to_string(WaysOf(heights)));
        EXPECT_EQ(Slot().reels->Cell(kGrid.Cell(4, 6)).GetNode().ActiveSelf(), heights[4] == kMostRows);
    }

    SCOPED_TRACE("a random board draws from every symbol, the Stonegaze in the level's picture");
    Tap("BetButton");
    Tap("Bet4");
    Wait(0.2);
    ASSERT_EQ(Stonegaze_QvGM::SetStonegazeLevel(), 2);
    std::set<int> shown;
    for (int board = 0; board < 20; ++board) {
        Round().SlotInfo.clear();
        Peek::FirstBoard(Slot());
        shown.insert(Slot().reels->mResult.begin(), Slot().reels->mResult.end());
    }
    EXPECT_FALSE(shown.contains(Stonegaze)) << "the lowest level's Stonegaze";
    EXPECT_TRUE(shown.contains(14)) << "the Stonegaze of the third level";
    EXPECT_TRUE(shown.contains(Wild) && shown.contains(Scatter));
}

// Of the reels held back for scatters, the third, fourth and fifth each sound a delay of their own; the first two
// have none.
TEST_F(StonegazeRound, EachHeldReelSoundsItsOwnDelay) {
    const std::array delays{SG_snd_reel_delay, SG_snd_reel_delay_2, SG_snd_reel_delay_3};
    Deal("free-games");
    Stake();
    WaitUntil("the reels", [] { return Slot().reels->ReelAt(kReels - 1).IsSpinning(); });
    for (int reel = 2; reel < kReels; ++reel) {
        WaitUntil("the reel before it", [reel] { return !Slot().reels->ReelAt(reel - 1).IsSpinning(); }, 10);
        Wait(0.2);
        for (int later = reel; later < kReels; ++later) {
            EXPECT_EQ(GameAudio().IsSoundPlaying(delays.at(later - 2)), later == reel) << "reel " << reel;
        }
    }
    PlayOut();
}

// The ways award sounds its hit as it starts and as the Stonegaze symbol's cells are framed, then once more as the
// frames leave; after that no hit.
TEST_F(StonegazeRound, TheWaysAwardEndsOnTheFramesLeaving) {
    Deal("243-ways");
    Stake();
    PlayUntil("the frames leaving", [] { return GameAudio().IsSoundPlaying(SG_snd_symbol_hit_2); });
    SoundPlays plays;
    PlayOut();
    EXPECT_EQ(plays.Of(SG_snd_symbol_hit), 0);
}

// The songs play on from round to round, the free games' too. Turbo and auto play go off for the free games and come
// back once the game is idle after them. The base game's song goes with the opening and the free games' comes after its
// banner; the closing stops that on the chink of coins, and the base game's comes back 4.33 s later.
TEST_F(StonegazeRound, FreeGamesPlayWithoutTurboOrAutoToTheirOwnSongAndCloseOnCoins) {
    const auto playing = [](Stonegaze_Song song) { return GameAudio().IsSpecialSongPlaying(song); };
    SoundPlays plays;
    Tap("TurboButton");
    const int level = UserInterfaceInfo().QuickSpeedLevel;
    ASSERT_GT(level, 0);
    Deal("free-games");
    Tap("AutoButton");
    ASSERT_TRUE(UserInterfaceInfo().CheckAuto());
    Stake();
    PlayUntil("the scatters' win", [] { return GameAudio().IsSoundPlaying(SG_snd_scatter_hit); });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick) << "turbo stayed on through the scatters' win";
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto()) << "auto play stayed on through the scatters' win";
    PlayUntil("the opening", [] { return Sight::Find("BannerNote") != nullptr; });
    EXPECT_FALSE(UserInterfaceInfo().IsQuick);
    EXPECT_EQ(UserInterfaceInfo().QuickSpeedLevel, 0);
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    Wait(2);
    EXPECT_FALSE(playing(SG_bgm_normal_reel));
    EXPECT_FALSE(playing(SG_bgm_bonus_reel)) << "the free games' song came before their banner had gone";
    PlayUntil("the first free round", [] { return IsFreeSpin(); });
    EXPECT_TRUE(playing(SG_bgm_bonus_reel));
    plays.Clear();
    PlayUntil("the last free round", [] { return IsLastFreeSpin(); });
    EXPECT_EQ(plays.Of(SG_bgm_bonus_reel), 0) << "the free games' song started again";
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying(SG_snd_coin_end); });
    EXPECT_TRUE(GameAudio().IsSoundPlaying(SG_snd_bonus_ending));
    Wait(1.2);
    EXPECT_FALSE(playing(SG_bgm_bonus_reel));
    EXPECT_FALSE(playing(SG_bgm_normal_reel));
    EXPECT_FALSE(UserInterfaceInfo().IsQuick) << "turbo came back before the free games were over";
    Wait(3.4);
    EXPECT_TRUE(playing(SG_bgm_normal_reel));
    PlayUntil("the next paid round", [] { return !IsFreeSpin() && UserInterfaceInfo().IsPlaying; });
    EXPECT_TRUE(UserInterfaceInfo().IsQuick);
    EXPECT_EQ(UserInterfaceInfo().QuickSpeedLevel, level);
    EXPECT_TRUE(UserInterfaceInfo().CheckAuto());
    Tap("AutoButton");
    EXPECT_FALSE(UserInterfaceInfo().CheckAuto());
    PlayOut();
}

TEST_F(StonegazeRound, TheBaseSongPlaysOnFromRoundToRound) {
    SoundPlays plays;
    Deal("win");
    Play(2);
    EXPECT_EQ(plays.Of(SG_bgm_normal_reel), 0) << "the base game's song started again";
}

// A ways win of ten total bets or more pays under a shower of coins. Their sound plays once, not looped: it has died
// away by the shower's end, which then rings no end of its own. The celebration after it buzzes the device once for
// its first ten seconds, and a tap ends it.
TEST_F(StonegazeRound, ABigWinPaysUnderACoinShowerAndItsCelebrationBuzzesUntilATap) {
    SoundPlays plays;
    Deal("big-win");
    Stake();
    PlayUntil("the coin shower", [] { return Slot().payCoin->IsEmitting(); });
    EXPECT_TRUE(GameAudio().IsSoundPlaying(SG_snd_coin_loop));
    EXPECT_FALSE(GameAudio().GetAudioInfo(SG_snd_coin_loop, MusicType::EffectMusic)->loop) << "the coins' sound loops";
    PlayUntil("the shower's end", [] { return !Slot().payCoin->IsEmitting(); });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(SG_snd_coin_loop));
    EXPECT_EQ(plays.Of(SG_snd_coin_end), 0) << "the end rang over a coin sound already gone";
    Wait(0.6f);
    EXPECT_TRUE(Slot().payCoin->IsStopped()) << "coins fell on after the shower had gone out";
    const int before = VibrationRequests();
    PlayUntil("the celebration", [before] { return VibrationRequests() > before; });
    EXPECT_FALSE(GameAudio().IsSoundPlaying(SG_snd_coin_loop)) << "the coin loop sounded on into the celebration";
    Wait(3);
    EXPECT_EQ(VibrationRequests(), before + 1);
    Tap("SpinButton");
    Wait(12);
    EXPECT_EQ(VibrationRequests(), before + 1) << "the device buzzed on after the tap";
    PlayOut();
    ExpectCreditSettled();
}

// The round that wins free games with a ways win shows its scatters 2 s after its ways, as its win is written and its
// payout sounds, and the free games open 2 s after that. The buy button stays, locked, until the award begins.
TEST_F(StonegazeRound, ARoundThatWinsFreeGamesShowsItsScattersAfterItsWays) {
    SoundPlays plays;
    Deal("free-games-with-ways");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NE(Sight::Find("BuyButton"), nullptr) << "the buy button told of the free games before the reels stopped";
    PlayUntil("the award", [&plays] { return plays.Of(SG_snd_symbol_hit) > 0; });
    Wait(0.05);
    EXPECT_EQ(Sight::Find("BuyButton"), nullptr);
    PlayUntil("the ways' frames leaving", [&plays] { return plays.Of(SG_snd_symbol_hit_2) > 0; });
    const double framesGone = Time::Now();
    // Until their own award the scatters stay dark and still behind the ways that won.
    const auto lit = [](int cell) { return Slot().reels->Cell(cell).icon->GetNode().color == kWhite; };
    const int scatter = Slot().outcome.scatters.cells.front();
    const int way = Slot().outcome.wins.front().cells.front();
    Wait(1);
    EXPECT_TRUE(lit(way));
    EXPECT_FALSE(lit(scatter)) << "a scatter lit up with the ways";
    EXPECT_FALSE(Slot().reels->Cell(scatter).face->Get<Animator>().IsIn("Win"));
    PlayUntil("the scatters", [&plays] { return plays.Of(SG_snd_scatter_hit) > 0; });
    const double scatters = Time::Now();
    EXPECT_GE(scatters - framesGone, 2.4);
    // Each scatter's win plays once, and the picture holds still for the rest of the show.
    Wait(0.1);
    EXPECT_FALSE(Slot().reels->Cell(scatter).face->Get<Animator>().IsIn("Win"));
    EXPECT_TRUE(Slot().reels->Cell(scatter).icon->GetNode().Get<Animator>().IsIn("Hit"));
    Wait(1);
    EXPECT_GE(Slot().reels->Cell(scatter).icon->GetNode().Get<Animator>().NormalizedTime(), 1);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(SG_snd_payout_1) || GameAudio().IsSoundPlaying(SG_snd_payout_2));
    EXPECT_NEAR(MainUser().ArtWinCredit(), GetWinCredit_OnlySlot(), 1e-9);
    EXPECT_GT(MainUser().ArtWinCredit(), 0);
    // The reels behind the scatters stay dark until the opening closes the award, after the scatters' pulses.
    int other = 0;
    while (std::ranges::count(Slot().outcome.scatters.cells, other) > 0) ++other;
    ASSERT_EQ(Slot().outcome.scatters.Count(), 3);
    Wait(0.7);
    EXPECT_FALSE(lit(other)) << "the reels lit up before the opening";
    EXPECT_TRUE(lit(scatter));
    // The free games open 2 s after the scatters (to a tenth, which still tells the round's last tenth of a second
    // held before the banner from it held after).
    PlayUntil("the opening", [&plays] { return plays.Of(SG_snd_bonus_opening_1) > 0; });
    const double opening = Time::Now();
    EXPECT_NEAR(opening - scatters, 2, 0.1);
    EXPECT_TRUE(lit(other)) << "the award closed without the reels";
    PlayUntil("the first free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_GE(Time::Now() - opening, 4.1);
    EXPECT_LT(Time::Now() - opening, 4.3);
    PlayOut();
    ExpectCreditSettled();
}

// The round that wins free games, or buys them, is ended only once their opening has played: the server hears of its
// end after the banner, or the bought game's film, and before the first free round.
TEST_F(StonegazeRound, ARoundThatOpensFreeGamesEndsAfterTheirOpening) {
    for (const char* scenario : {"free-games", "buy"}) {
        SCOPED_TRACE(scenario);
        const int before = GameEnds();
        SoundPlays plays;
        Deal(scenario);
        Stake();
        PlayUntil("the opening",
                  [&plays] { return plays.Of(SG_snd_bonus_opening_1) + plays.Of(SG_snd_bonus_opening_2) > 0; });
        EXPECT_EQ(GameEnds(), before) << "the round was ended before its free games opened";
        PlayUntil("the first free round", [] { return IsFreeSpin() && UserInterfaceInfo().IsPlaying; });
        EXPECT_EQ(GameEnds(), before + 1);
        PlayOut();
        ExpectCreditSettled();
    }
}

// A tap ends a celebration at once, however soon after its start.
TEST_F(StonegazeRound, ATapEndsACelebrationAtOnce) {
    Deal("big-win");
    Stake();
    const int before = VibrationRequests();
    PlayUntil("the celebration", [before] { return VibrationRequests() > before; });
    Tap("SpinButton");
    WaitUntil("the round's end", [] { return Slot().IsAtRest(); }, 2);
}

// Left alone, a celebration takes its art down as its time is up: the reels are at rest and no big win stands over
// them.
TEST_F(StonegazeRound, ACelebrationLeftAloneGoesAsItsTimeIsUp) {
    Deal("big-win");
    Stake();
    const int before = VibrationRequests();
    PlayUntil("the celebration", [before] { return VibrationRequests() > before; });
    EXPECT_TRUE(Slot().mBigWinArtController->IsOpen);
    WaitUntil("the round's end", [] { return Slot().IsAtRest(); }, 30);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen) << "the celebration stood on past its time";
    ExpectCreditSettled();
}

// While the testers' mixed panel is up, the auto-buy flag buys the spin like the player's purchase, and is cleared.
TEST_F(StonegazeRound, WithTheTestersMixedPanelTheBuyFlagBuysTheSpin) {
    MixTestObjInstantiate(true);
    UserInterfaceInfo().IsBuyIndepGame = true;
    const double before = Balance() - MainUser().TotalBet * Room().IndepGameBetMulti;
    Deal("buy");
    Tap("SpinButton");
    WaitUntil("the bought round", [] { return Sight::Find("BoughtSpinLight") != nullptr; });
    EXPECT_NEAR(Game().ShownCredit(), before, 0.005);
    EXPECT_FALSE(UserInterfaceInfo().IsBuyIndepGame);
    PlayOut();
    ExpectCreditSettled();
}

// The purchase is the game's own: the testers' switch, which would make other games buy, is left alone.
TEST_F(StonegazeRound, ABoughtGameIsPaidOnceAsItGoesOutAndPlaysOnFullReels) {
    const double before = Balance() - MainUser().TotalBet * Room().IndepGameBetMulti;
    Deal("buy");
    Stake();
    Wait(1);
    EXPECT_NE(Sight::Find("BoughtSpinLight"), nullptr) << "the bought round turns under its light";
    EXPECT_NEAR(Game().ShownCredit(), before, 0.005);
    EXPECT_FALSE(UserInterfaceInfo().IsBuyIndepGame);
    WaitUntil("the bought round's reels at rest", [] { return Slot().reels->AtRest(); }, 15);
    EXPECT_EQ(Sight::Find("BoughtSpinLight"), nullptr);
    PlayUntil("the film's split", [] { return Sight::Find("BoughtGazeLeft") != nullptr; });
    bool counting = false;
    PlayUntil("a free round", [&] {
        const std::string ways = TextOf("WaysCount");
        counting = counting || (ways != "243" && ways != "3087");
        return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>();
    });
    EXPECT_TRUE(counting) << "the ways did not count up to 3087";
    EXPECT_EQ(Sight::Find("BoughtFilm"), nullptr) << "the film was still on when the first free round started";
    EXPECT_NE(Sight::Find("BoughtDivide"), nullptr) << "the divided Stonegaze did not wait for the first free round";
    PlayUntil("the second free round", [] { return Round().FreeGameRound == 2 && UserInterfaceInfo().IsPlaying; });
    EXPECT_EQ(Sight::Find("BoughtDivide"), nullptr);
    EXPECT_EQ(Slot().waysCount, 3087);
    PlayOut();
    ExpectCreditSettled();
}

// As a bought game's film starts, its backdrop and the reel frame settle in smaller; a free game won by scatters leaves
// them be.
TEST_F(StonegazeRound, ABoughtGamesOpeningScalesTheBackdropAndTheFrame) {
    const auto scaling = [](const char* name) {
        const Node* node = Scenes::FindNode(name, true);
        return node != nullptr && node->Get<Animator>().IsIn("IndepScaleSmall");
    };
    Deal("free-games");
    Stake();
    PlayUntil("the first free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_FALSE(scaling("Frame") || scaling("Backdrop"));
    PlayOut();
    Deal("buy");
    Stake();
    PlayUntil("the film", [] { return Sight::Find("BoughtGaze") != nullptr; });
    EXPECT_TRUE(scaling("Frame"));
    EXPECT_TRUE(scaling("Backdrop"));
    PlayOut();
    ExpectCreditSettled();
}

// The Stonegaze symbol's ways are framed a cell at a time, on darkened reels; the jackpot that they run through
// lights its place over the reels.
TEST_F(StonegazeRound, TheStonegazeWaysAreFramedInTurnAndAJackpotLightsItsPlace) {
    const auto framed = [] {
        return std::ranges::count_if(Sight::FindAll("Frame"), [](const Node* frame) {
            return frame->Parent() != nullptr && frame->Parent()->Find<CellView>() != nullptr;
        });
    };
    Deal("jackpot-minor");
    Stake();
    PlayUntil("the first frame", [&] { return framed() > 0; });
    const auto first = framed();
    Wait(0.25);
    EXPECT_GT(framed(), first) << "the frames come one after another";
    PlayUntil("the jackpot", [] { return Slot().jpBoarder.at(1)->IsIn("Hit"); });
    for (const std::size_t other : {0, 2, 3}) {
        EXPECT_TRUE(Slot().jpBoarder.at(other)->IsIn("Rest"));
    }
    PlayOut();
    ExpectCreditSettled();
    EXPECT_TRUE(Slot().jpBoarder.at(1)->IsIn("Hit")) << "until the next round";
    Deal("lose");
    Play();
    EXPECT_TRUE(Slot().jpBoarder.at(1)->IsIn("Rest"));
}

// Each border comes in and then glows; as the frames leave it plays its way out, and half a second later it is gone.
TEST_F(StonegazeRound, TheBordersComeInAndPlayTheirWayOut) {
    const auto borders = [] {
        std::vector<const Node*> shown;
        for (const Node* frame : Sight::FindAll("Frame")) {
            if (frame->Parent() != nullptr && frame->Parent()->Find<CellView>() != nullptr) shown.push_back(frame);
        }
        return shown;
    };
    Deal("243-ways");
    Stake();
    PlayUntil("the borders", [&] { return !borders().empty(); });
    const auto first = borders();
    for (const Node* border : first) {
        EXPECT_TRUE(border->Get<Animator>().IsIn("In")) << border->Parent()->name;
    }
    Wait(0.4);
    for (const Node* border : first) {
        EXPECT_TRUE(border->Get<Animator>().IsIn("Glow")) << border->Parent()->name;
    }
    PlayUntil("the frames leaving", [] { return GameAudio().IsSoundPlaying(SG_snd_symbol_hit_2); });
    const auto leaving = borders();
    ASSERT_FALSE(leaving.empty()) << "the borders went before their way out";
    for (const Node* border : leaving) {
        EXPECT_TRUE(border->Get<Animator>().IsIn("Out")) << border->Parent()->name;
    }
    Wait(0.2);
    EXPECT_EQ(borders().size(), leaving.size()) << "on their way out";
    Wait(0.4);
    EXPECT_TRUE(std::ranges::none_of(leaving, &Node::ActiveSelf)) << "put away";
    PlayOut();
    ExpectCreditSettled();
}

// A jackpot box comes up as the last reel lands, with its sound.
TEST_F(StonegazeRound, AJackpotBoxAppearsAsItsReelLands) {
    Object probe;
    bool landed = false;
    Slot().reels->ReelAt(kReels - 1).onLanded.Subscribe(probe, [&landed] { landed = true; });
    SoundPlays plays;
    Deal("jackpot-mini");
    Stake();
    WaitUntil("the last reel's landing", [&landed] { return landed; });
    const auto cells = kGrid.CellsOf(kReels - 1);
    const auto box = std::ranges::find_if(
        cells, [](int cell) { return JackpotAt(Round().LeftWild_X, cell) != Stonegaze_Jackpot::None; });
    ASSERT_NE(box, cells.end());
    const Animator* motion = Slot().reels->Cell(*box).label->GetNode().Find<Animator>();
    ASSERT_NE(motion, nullptr) << "the box did not appear";
    EXPECT_TRUE(motion->IsIn("Appear"));
    EXPECT_EQ(plays.Of(SG_snd_prog_appear), 1);
    PlayOut();
    ExpectCreditSettled();
}

// A jackpot box over a wild pumps alone: the wild under it stays still.
TEST_F(StonegazeRound, AJackpotBoxOverAWildPumpsWithoutIt) {
    Deal("jackpot-on-wild");
    Stake();
    PlayUntil("the jackpot", [] { return Slot().jpBoarder.at(0)->IsIn("Hit"); });
    const CellView& wild = Slot().reels->Cell(kFirstJackpotCell);
    ASSERT_EQ(Slot().reels->mResult.at(kFirstJackpotCell), Wild);
    const Animator* box = wild.label->GetNode().Find<Animator>();
    ASSERT_NE(box, nullptr) << "the box did not pump";
    EXPECT_TRUE(box->IsIn("Pump"));
    const Animator* face = wild.GetNode().Child("Face").Find<Animator>();
    EXPECT_FALSE(face != nullptr && face->IsIn("Land")) << "the wild pumped with its box";
    PlayOut();
    ExpectCreditSettled();
}

// Scatters on the first three reels: the second reel, which brings the second scatter, stops after the usual gap;
// the third and those after it are held back. A landed scatter goes on beating while they are.
TEST_F(StonegazeRound, AReelIsHeldBackWhileTwoScattersAreInSightBeforeIt) {
    Deal("free-games");
    Stake();
    WaitUntil("the reels", [] { return Slot().reels->ReelAt(kReels - 1).IsSpinning(); });
    std::array<double, kReels> stopped{};
    for (int reel = 0; reel < kReels; ++reel) {
        WaitUntil("the reel's stop", [reel] { return !Slot().reels->ReelAt(reel).IsSpinning(); });
        stopped.at(reel) = Time::Now();
        if (reel == 2) {
            EXPECT_TRUE(Slot().reels->Cell(0).face->Get<Animator>().IsIn("Win")) << "the first scatter rests still";
        }
    }
    EXPECT_LT(stopped[1] - stopped[0], 0.6);
    EXPECT_GT(stopped[2] - stopped[1], 1.3);
    EXPECT_GT(stopped[3] - stopped[2], 1.3);
    PlayOut();
    ExpectCreditSettled();
}

// A scatter sounds, as it lands, the count of scatters up to its reel's third row: one in a lower row of a grown reel
// counts only from the reels after it, and a reel without a scatter sounds none. The win beats the device once for
// each scatter past two so counted by the last reel.
TEST_F(StonegazeRound, AScatterInALowerRowCountsFromTheReelsAfterIt) {
    SoundPlays plays;
    Deal("low-scatters");
    Stake();
    WaitUntil("the reels", [] { return Slot().reels->ReelAt(kReels - 1).IsSpinning(); });
    const std::array<std::pair<int, int>, kReels> heard{{{1, 0}, {1, 0}, {2, 0}, {2, 0}, {2, 1}}};
    for (int reel = 0; reel < kReels; ++reel) {
        WaitUntil("the reel's stop", [reel] { return !Slot().reels->ReelAt(reel).IsSpinning(); });
        Wait(0.1);
        EXPECT_EQ(plays.Of(SG_snd_scatter_appear_1), heard.at(reel).first) << "reel " << reel;
        EXPECT_EQ(plays.Of(SG_snd_scatter_appear_2), heard.at(reel).second) << "reel " << reel;
    }
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    const int before = VibrationRequests();
    PlayUntil("the opening", [&plays] { return plays.Of(SG_snd_bonus_opening_1) > 0; });
    EXPECT_EQ(plays.Of(SG_snd_scatter_hit), 1);
    EXPECT_EQ(VibrationRequests(), before) << "two scatters counted by the last reel beat nothing";
    PlayOut();
    ExpectCreditSettled();
}

// The Stonegaze ways are framed reel by reel, on each reel its symbols first and the wilds after them.
TEST_F(StonegazeRound, AStonegazeIsFramedBeforeTheWildAboveIt) {
    const auto framed = [](int cell) { return Slot().reels->Cell(cell).GetNode().Child("Frame").ActiveSelf(); };
    Deal("wild-over-stonegaze");
    Stake();
    PlayUntil("the third reel's Stonegaze framed", [&framed] { return framed(7); });
    EXPECT_FALSE(framed(6)) << "the wild above it was framed first";
    PlayUntil("the wild framed", [&framed] { return framed(6); });
    PlayOut();
    ExpectCreditSettled();
}

// The jackpot bar writes each jackpot at the bet as a credit with its sign, in thousands only from a hundred million.
TEST_F(StonegazeRound, TheJackpotBarWritesItsAmountsAsCredits) {
    const int rateType = std::exchange(UserInterfaceInfo().RateType, 3);  // amounts in money
    const std::string unit = std::exchange(Localization().TxtMoneyUnit, "$");
    Wait(0.1);
    for (const auto& [name, kind] : {std::pair{"Mini", Stonegaze_Jackpot::Mini}, {"Grand", Stonegaze_Jackpot::Grand}}) {
        const double prize = Slot().JackpotPrize(kind);
        ASSERT_GT(prize, 0);
        EXPECT_EQ(TextOf(name), UserInterfaceInfo().CreditConvertRatioForText_Symbol(prize, true, true, 1e8)) << name;
        EXPECT_NE(TextOf(name), ScoreText(prize)) << name;
    }
    UserInterfaceInfo().RateType = rateType;
    Localization().TxtMoneyUnit = unit;
}

// A jackpot board sent short of some jackpots leaves those as the bar last wrote them; the others follow the board.
TEST_F(StonegazeRound, AShortJackpotBoardLeavesTheMissingJackpotsAsTheyWere) {
    Wait(0.1);
    const std::string grand = TextOf("Grand");
    const std::string major = TextOf("Major");
    ASSERT_NE(grand, ScoreText(0));
    std::vector<double>& board = Round().JackpotBoard;
    const std::vector<double> sent = board;
    board = {sent.at(0) * 2, sent.at(1) * 2};
    Wait(0.1);
    EXPECT_EQ(TextOf("Grand"), grand);
    EXPECT_EQ(TextOf("Major"), major);
    EXPECT_EQ(TextOf("Mini"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(
                                  sent.at(0) * 2 * Room().GetBetUnitValue(), true, true, 1e8));
    board = sent;
}

// The shared jackpots' sparkles never show over the game, at rest or through a round.
TEST_F(StonegazeRound, TheJackpotsSparklesNeverShowOverTheGame) {
    Sys().JPEffect->SetActive(true);
    Wait(0.05);
    EXPECT_FALSE(Sys().JPEffect->ActiveSelf());
    Deal("win");
    Stake();
    PlayUntil("the roll", [] { return !Slot().reels->AtRest(); });
    Sys().JPEffect->SetActive(true);
    Wait(0.05);
    EXPECT_FALSE(Sys().JPEffect->ActiveSelf());
    PlayOut();
    ExpectCreditSettled();
}

// A reel's stop sounds as the reel is told to stop, before it lands; a quick result sounds it once for all.
TEST_F(StonegazeRound, AReelsStopSoundsAsItIsToldToStop) {
    Object probe;
    int told = 0;
    int landed = 0;
    Slot().reels->onToldToStop.Subscribe(probe, [&told](int) { ++told; });
    for (int reel = 0; reel < kReels; ++reel) {
        Slot().reels->ReelAt(reel).onLanded.Subscribe(probe, [&landed] { ++landed; });
    }
    SoundPlays plays;
    Deal("243-ways");
    Stake();
    for (int reel = 0; reel < kReels; ++reel) {
        WaitUntil("the stop", [&told, reel] { return told > reel; });
        EXPECT_EQ(plays.Of(SG_snd_reel_stop), reel + 1) << "reel " << reel;
        EXPECT_LE(landed, reel) << "reel " << reel << " had landed";
    }
    PlayOut();
    EXPECT_EQ(plays.Of(SG_snd_reel_stop), kReels);

    plays.Clear();
    Deal("243-ways");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Tap("SpinButton");
    PlayOut();
    EXPECT_EQ(plays.Of(SG_snd_reel_stop), 1);
    ExpectCreditSettled();
}

// A tap on the rolling reels stops them and rests the spin button until the round is scored; once the last reel is
// stopping of itself, a tap only asks for a quick end, and the button stays free.
TEST_F(StonegazeRound, ATapAsTheLastReelStopsLeavesTheSpinButtonFree) {
    Object probe;
    bool lastStops = false;
    Slot().reels->onMayStop.Subscribe(probe, [&lastStops](int reel) { lastStops = lastStops || reel == kReels - 1; });
    for (const bool early : {true, false}) {
        lastStops = false;
        Deal("243-ways");
        Stake();
        WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
        if (!early) {
            WaitUntil("the last reel's stop", [&lastStops] { return lastStops; });
        }
        ASSERT_TRUE(Slot()._S->Is<Slot_State_RollRun>());
        Tap("SpinButton");
        Wait(0.02);
        EXPECT_TRUE(Flags().跳過滾動紀錄) << early;
        if (Slot()._S->Is<Slot_State_RollRun>()) {
            EXPECT_EQ(Flags().準備完成, !early) << early;
            EXPECT_EQ(Slot().mBetController->isLock, early) << early;
        }
        PlayOut();
    }
    ExpectCreditSettled();
}

// A grown reel's lines come in as it begins to stop, before it lands.
TEST_F(StonegazeRound, AGrownReelsLinesComeInAsItBeginsToStop) {
    Object probe;
    bool landed = false;
    Slot().reels->ReelAt(kReels - 1).onLanded.Subscribe(probe, [&landed] { landed = true; });
    Deal("expansion-3087");
    Stake();
    WaitUntil("the last reel's lines", [] { return DividerLines(kReels - 1) > 0; });
    EXPECT_FALSE(landed) << "the lines came with the landing";
    EXPECT_EQ(DividerLines(kReels - 1), kMostRows - 1);
    PlayOut();
    ExpectCreditSettled();
}

// A win below a celebration's is written and its payout sounds 0.1 s after the award show has ended, and the round
// ends 0.1 s after the payout's end, with no celebration's hold. A tap during the award ends the round with the
// payout's end, and cuts nothing of its hold.
TEST_F(StonegazeRound, AWinBelowACelebrationEndsATenthOfASecondAfterItsPayout) {
    Object probe;
    std::map<std::string, double> at;
    SysAudio::onPlay.Subscribe(probe, [&at](const AudioInfo& info) { at.emplace(info.clip.name, Time::Now()); });
    Deal("243-ways");
    Stake();
    WaitUntil("the score", [] { return Slot()._S->Is<Slot_State_ScoreAnimation>(); });
    ASSERT_LT(GetAwardShowType(), kFirstCelebratedType);
    WaitUntil("the next round's idle", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    const double ended = Time::Now();
    const bool big = at.contains(AudioTag(SG_snd_payout_2).name);
    const double payout = at.at(AudioTag(big ? SG_snd_payout_2 : SG_snd_payout_1).name);
    const double awardEnd = at.at(AudioTag(SG_snd_symbol_hit_2).name) + 0.5;
    EXPECT_NEAR(payout - awardEnd, 0.12, 0.03);
    EXPECT_NEAR(ended - at.at(AudioTag(big ? SG_snd_payout_2_end : SG_snd_payout_1_end).name), 0.12, 0.03);
    PlayOut();

    SCOPED_TRACE("a tap during the award keeps the payout's hold and ends the round with the payout's end");
    at.clear();
    Deal("243-ways");
    Stake();
    PlayUntil("the award", [&at] { return at.contains(AudioTag(SG_snd_symbol_hit).name); });
    Tap("SpinButton");
    WaitUntil("the next round's idle", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    const bool bigAgain = at.contains(AudioTag(SG_snd_payout_2).name);
    const double paidEnd = at.at(AudioTag(bigAgain ? SG_snd_payout_2_end : SG_snd_payout_1_end).name);
    EXPECT_NEAR(paidEnd - at.at(AudioTag(bigAgain ? SG_snd_payout_2 : SG_snd_payout_1).name), bigAgain ? 1.5 : 0.5,
                0.05)
        << "the tap cut the payout's hold";
    EXPECT_NEAR(Time::Now() - paidEnd, 0.02, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

// The frames of the Stonegaze ways hold the award by 0.2 s for every Stonegaze in the window, one on a reel past the
// way's run too, before they go.
TEST_F(StonegazeRound, TheStonegazeFramesHoldByEveryStonegazeInTheWindow) {
    Object probe;
    std::map<std::string, double> at;
    SysAudio::onPlay.Subscribe(probe, [&at](const AudioInfo& info) { at.emplace(info.clip.name, Time::Now()); });
    Deal("stonegaze-past-the-run");
    Stake();
    PlayUntil("the frames leaving", [&at] { return at.contains(AudioTag(SG_snd_symbol_hit_2).name); });
    const auto stonegazes = std::ranges::count(Slot().reels->mResult, Stonegaze);
    EXPECT_NEAR(at.at(AudioTag(SG_snd_symbol_hit_2).name) - at.at(AudioTag(SG_snd_symbol_hit).name),
                0.2 * static_cast<double>(stonegazes) + 1, 0.03);
    PlayOut();
    ExpectCreditSettled();
}

// A jackpot won in the round that wins free games lights its place until the free games open.
TEST_F(StonegazeRound, AJackpotsPlaceGoesOutAsFreeGamesOpen) {
    SoundPlays plays;
    Deal("free-games-with-jackpot");
    Stake();
    PlayUntil("the jackpot", [] { return Slot().jpBoarder.at(0)->IsIn("Hit"); });
    PlayUntil("the opening", [&plays] { return plays.Of(SG_snd_bonus_opening_1) > 0; });
    EXPECT_TRUE(Slot().jpBoarder.at(0)->IsIn("Rest"));
    PlayOut();
    ExpectCreditSettled();
}

// The win is written whole, never counted up. Through free games it is theirs so far, the round that won them
// included, from one round to the next, and their total at the closing; the next paid round starts it again.
TEST_F(StonegazeRound, TheWinShownIsWholeAndThroughFreeGamesTheirsSoFar) {
    std::vector<std::string> faults;
    auto wrote = [&faults, last = 0.0](const char* when, double target) mutable {
        const double shown = MainUser().ArtWinCredit();
        if (shown != last && shown != 0 && std::abs(shown - target) > 1e-9) {
            faults.push_back(fmt::format("{}: {} on the way to {}", when, shown, target));
        }
        last = shown;
    };
    Deal("win");
    Stake();
    PlayUntil("the round's end", [&] {
        wrote("base", GetWinCredit_OnlySlot());
        return Slot().IsAtRest();
    });
    EXPECT_GT(MainUser().ArtWinCredit(), 0);

    Deal("free-games");
    Stake();
    double before = 0;
    PlayUntil("the closing", [&] {
        wrote("free", Round().FreeGameTotalWin);
        if (IsFreeSpin() && MainUser().ArtWinCredit() < before) {
            faults.push_back(fmt::format("fell from {} in free round {}", before, Round().FreeGameRound));
        }
        before = MainUser().ArtWinCredit();
        return IsLastFreeSpin() && GameAudio().IsSoundPlaying(SG_snd_coin_end);
    });
    EXPECT_THAT(faults, testing::IsEmpty());
    ASSERT_GT(Round().FreeGameTotalWin, GetWinCredit_OnlySlot());
    EXPECT_EQ(TextOf("WinText"), ScoreText(Round().FreeGameTotalWin));
    PlayOut();
    ExpectCreditSettled();
    Deal("lose");
    Stake();
    PlayUntil("the next round's reels", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_EQ(MainUser().ArtWinCredit(), 0);
    PlayOut();
}

// Seven, ten and fifteen free games each open with a banner of their own.
TEST_F(StonegazeRound, EachCountOfFreeGamesOpensWithItsOwnBanner) {
    for (const auto& [scenario, note, emblem] :
         {std::tuple{"free-games", "The gaze awakens", "FreeStart7"},
          std::tuple{"free-games-10", "The gaze deepens", "FreeStart10"},
          std::tuple{"free-games-15", "The full gaze of the gorgon", "FreeStart15"}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        PlayUntil("the opening", [] { return Sight::Find("BannerNote") != nullptr; });
        EXPECT_EQ(TextOf("BannerNote"), note);
        const Node* card = Scenes::FindNode("BannerCard");
        const Node* crown = card != nullptr ? card->FindChild("Emblem") : nullptr;
        ASSERT_NE(crown, nullptr);
        EXPECT_TRUE(crown->Get<Image>().sprite == FindSprite(emblem));
        PlayOut();
    }
}

// Free games won again in a free round open as the first did: the opening's sound and banner for four seconds, and
// the free games' song from its start.
TEST_F(StonegazeRound, FreeGamesWonAgainOpenAsTheFirstDid) {
    SoundPlays plays;
    Deal("more-free-games");
    Stake();
    PlayUntil("the first free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    plays.Clear();
    PlayUntil("the second opening", [] { return GameAudio().IsSoundPlaying(SG_snd_bonus_opening_1); });
    EXPECT_NE(Sight::Find("BannerCard"), nullptr);
    const double opened = Time::Now();
    PlayUntil("the next free round", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_NEAR(Time::Now() - opened, 4.1, 0.15);
    EXPECT_EQ(plays.Of(SG_bgm_bonus_reel), 1) << "the free games' song did not start again";
    PlayOut();
    ExpectCreditSettled();
}

// The level comes in with its highest extra payout as the bet is set, its frame grown over the payout and moved to the
// right with the lamps; it settles compact without the payout as a spin starts, and drifts in as a hint to a player who
// waits.
TEST_F(StonegazeRound, TheLevelComesInWithTheBetAndGoesWithTheSpin) {
    const Node& frame = *Scenes::FindNode("BetLevelFrame");
    const auto framed = [&frame](Vec2 size, float x, float lampsX) {
        EXPECT_FLOAT_EQ(frame.size.x, size.x);
        EXPECT_FLOAT_EQ(frame.size.y, size.y);
        EXPECT_FLOAT_EQ(frame.position.x, x);
        EXPECT_FLOAT_EQ(Slot().levelLamps->GetNode().position.x, lampsX);
    };
    framed({257.3f, 75.4f}, 0, 0);
    Wait(IdleSong::kAfter + 0.5);
    EXPECT_FALSE(Slot().levelPanel->IsIn("SlowlyIn")) << "the hint came before a round had been played";
    Tap("BetButton");
    Tap("Bet4");
    Wait(0.2);
    EXPECT_TRUE(UserInterfaceInfo().IsBetSetting);
    EXPECT_TRUE(Slot().levelPanel->IsIn("In"));
    ASSERT_NE(Sight::Find("BetLevelPayout"), nullptr);
    EXPECT_THAT(TextOf("BetLevelPayout"), testing::HasSubstr("1k")) << "250 bet units of 4, in thousands";
    framed({257.3f, 497.1f}, 24.3f, 23);
    Deal("lose");
    Play();
    EXPECT_EQ(Sight::Find("BetLevelPayout"), nullptr);
    EXPECT_TRUE(Slot().levelPanel->IsIn("Out"));
    framed({257.3f, 75.4f}, 0, 0);
    Wait(IdleSong::kAfter + 0.5);
    EXPECT_TRUE(Slot().levelPanel->IsIn("SlowlyIn"));

    SCOPED_TRACE("it goes as the spin is asked for, before any answer");
    Tap("BetButton");
    Tap("Bet3");
    Wait(0.2);
    ASSERT_TRUE(Slot().levelPanel->IsIn("In"));
    Server().Fail(OperationCode::RoomActorActionUpdate, {.kind = server::Failure::Silence});
    Tap("SpinButton");
    WaitUntil("the bet", [] { return Flags().WaitServerLock; });
    Wait(0.1);
    EXPECT_TRUE(Slot().levelPanel->IsIn("Out"));
    EXPECT_EQ(Sight::Find("BetLevelPayout"), nullptr);
}

// Opened in full beside the bet setting plane, the level's frame stays on the screen, clear of the plane, the reels'
// spin and buy buttons and the jackpot bar, and its compact form shares the open one's top edge.
TEST_F(StonegazeRound, TheOpenedLevelStandsBesideTheBetPanelWithinTheScreen) {
    const Node& frame = *Scenes::FindNode("BetLevelFrame");
    const Rect compact = frame.WorldRect();
    Tap("BetButton");
    Tap("Bet4");
    Wait(0.6);
    ASSERT_TRUE(UserInterfaceInfo().IsBetSetting);
    const Rect open = frame.WorldRect();
    EXPECT_FLOAT_EQ(open.max.y, compact.max.y);
    const Rect screen = Rect::Around({}, {1366, 768});
    EXPECT_EQ(screen.Intersection(open), open) << "the frame runs off the screen";
    for (const char* other : {"BetSettingPlane", "SpinButton", "BuyButton", "MiniBox"}) {
        const Node* node = Scenes::FindNode(other);
        ASSERT_NE(node, nullptr) << other;
        EXPECT_FALSE(open.Overlaps(node->WorldRect())) << other;
        EXPECT_FALSE(compact.Overlaps(node->WorldRect())) << other;
    }
}

// The level display slides out of sight as a spin starts, and a player who then waits sees it drift back in.
TEST_F(StonegazeRound, TheLevelSlidesOutWithTheSpinAndDriftsBackAsAHint) {
    const Node& panel = *Scenes::FindNode("BetLevelPanel");
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    Deal("lose");
    Tap("SpinButton");
    Wait(0.5);
    ASSERT_TRUE(Slot().levelPanel->IsIn("Out"));
    EXPECT_FLOAT_EQ(panel.alpha, 0) << "gone while the reels roll";
    PlayOut();
    EXPECT_FLOAT_EQ(panel.alpha, 0) << "still gone as the round ends";
    Wait(IdleSong::kAfter + 2);
    ASSERT_TRUE(Slot().levelPanel->IsIn("SlowlyIn"));
    EXPECT_FLOAT_EQ(panel.alpha, 1);
}

// Asked again for where it already is, the level display stays there: a tap on the rolling reels, a spin command like
// any, leaves the display that the spin closed out of sight, and a further bet step while the bet is being set leaves
// the opened one standing.
TEST_F(StonegazeRound, TheLevelStaysWhereItIsWhenAskedAgain) {
    const Node& panel = *Scenes::FindNode("BetLevelPanel");
    Tap("BetButton");
    Tap("Bet3");
    Wait(0.6);
    ASSERT_TRUE(Slot().levelPanel->IsIn("In"));
    ASSERT_GE(Slot().levelPanel->NormalizedTime(), 1);
    const Vec3 standing = panel.position;
    Tap("Bet4");
    Wait(0.05);
    EXPECT_TRUE(Slot().levelPanel->IsIn("In"));
    EXPECT_GE(Slot().levelPanel->NormalizedTime(), 1) << "it slid in again";
    EXPECT_EQ(panel.position, standing);
    EXPECT_FLOAT_EQ(panel.alpha, 1);

    Deal("lose");
    Tap("SpinButton");
    WaitUntil("the roll", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    Wait(0.5);
    ASSERT_TRUE(Slot().levelPanel->IsIn("Out"));
    ASSERT_GE(Slot().levelPanel->NormalizedTime(), 1);
    Slot().點擊命令();
    Wait(0.05);
    EXPECT_TRUE(Slot().levelPanel->IsIn("Out"));
    EXPECT_GE(Slot().levelPanel->NormalizedTime(), 1) << "it showed to slide out again";
    EXPECT_FLOAT_EQ(panel.alpha, 0);
    PlayOut();
}

// While the bet is being set the level's lamp is picked out, and once the display closes it glows on at rest.
// The level sounds when the display opens at another level than it last opened at: a seat that comes back at a higher
// level sounds it once, and then not for a bet within that level.
TEST_F(StonegazeRound, TheLevelsLampIsPickedOutWhileTheBetIsSet) {
    const auto marks = [] {
        std::string states;
        for (const Ref<Animator>& mark : Slot().levelMarks) {
            states += mark->IsIn("Still")                                ? '-'
                      : mark->IsIn("On") || mark->IsIn("Loop")           ? 'O'
                      : mark->IsIn("Select") || mark->IsIn("SelectLoop") ? 'S'
                                                                         : '?';
        }
        return states;
    };
    Tap("BetButton");
    Tap("Bet4");
    Wait(0.2);
    EXPECT_EQ(marks(), "--S--");
    Deal("lose");
    Play();
    EXPECT_EQ(marks(), "--O--");
    EXPECT_TRUE(Slot().levelMarks.at(2)->IsIn("Loop")) << "the closed lamp loops after its own animation";
    Leave();
    SoundPlays plays;
    Enter("Stonegaze");
    ASSERT_EQ(Stonegaze_QvGM::SetStonegazeLevel(), 2) << "the seat keeps its bet";
    Tap("BetButton");
    Tap("Bet5");
    Wait(0.2);
    ASSERT_EQ(Stonegaze_QvGM::SetStonegazeLevel(), 2);
    EXPECT_EQ(plays.Of(SG_snd_change_bet_1_1), 1) << "the first opening, from the lowest level";
    Tap("Bet4");
    Wait(0.2);
    EXPECT_EQ(plays.Of(SG_snd_change_bet_1_1), 1) << "within the level";
    Tap("Bet3");
    Wait(0.2);
    EXPECT_EQ(plays.Of(SG_snd_change_bet_1_1), 2) << "into another level";
}

// A round without ways leaves its scatters, and the Stonegaze symbols of reels three rows tall, breathing at rest; the
// next spin stills them.
TEST_F(StonegazeRound, ARoundWithoutWaysLeavesItsScattersAndStonegazeBreathing) {
    const auto breathes = [](int cell) {
        const Animator* stay = Slot().reels->Cell(cell).icon->GetNode().Find<Animator>();
        return stay != nullptr && stay->IsIn("Stay");
    };
    int resting = 0;
    for (int round = 0; round < 12 && resting == 0; ++round) {
        Deal("lose");
        Play();
        const Board& board = Slot().reels->mResult;
        const Heights heights = HeightsOf(board);
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            const bool rests =
                board[cell] == Scatter || (board[cell] == Stonegaze && heights[kGrid.ReelOf(cell)] == kLeastRows);
            EXPECT_EQ(breathes(cell), rests) << "cell " << cell << " holds " << board[cell];
            resting += rests ? 1 : 0;
        }
    }
    ASSERT_GT(resting, 0) << "no round left a scatter or a Stonegaze in sight";
    Deal("243-ways");
    Play();
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(breathes(cell)) << "cell " << cell << " after a round with ways";
    }
}

// What runs past is drawn from every symbol, the Stonegaze in the level's own picture; a reel of more than three rows
// shows a wild where a scatter was drawn.
TEST_F(StonegazeRound, WhatRunsPastFollowsTheLevelAndTheReelsHeight) {
    Tap("BetButton");
    Tap("Bet4");
    ASSERT_EQ(Stonegaze_QvGM::SetStonegazeLevel(), 2);
    Deal("expansion-3087");
    Stake();
    WaitUntil("the omen", [] { return Sight::Find("Omen") != nullptr; });
    const auto drawn = [](int reel) {
        std::set<int> symbols;
        for (int draw = 0; draw < 600; ++draw) symbols.insert(Slot().reels->spinSymbol(reel));
        return symbols;
    };
    const std::set<int> three = drawn(0), seven = drawn(4);
    EXPECT_TRUE(three.contains(Scatter));
    EXPECT_FALSE(seven.contains(Scatter));
    EXPECT_EQ(std::ssize(three), 12);
    EXPECT_EQ(std::ssize(seven), 11);
    for (const std::set<int>& symbols : {three, seven}) {
        EXPECT_TRUE(symbols.contains(Wild));
        EXPECT_TRUE(symbols.contains(14)) << "the Stonegaze of level 3";
        EXPECT_FALSE(symbols.contains(Stonegaze));
    }
    PlayOut();
}

// On the growing reels each picture running past wears the box its place on the strip last wore: the cash a
// Stonegaze symbol carried there. The first two reels, the spare above the window and places never dressed run bare.
TEST_F(StonegazeRound, TheGrowingReelsRunWithTheBoxesTheirPlacesLastWore) {
    Deal("cash");
    Play();
    std::map<std::pair<int, int>, std::string> worn;  // by reel and strip place
    for (int cell = kGrid.Cell(2, 0); cell < kGrid.CellCount(); ++cell) {
        const CellView& view = Slot().reels->Cell(cell);
        if (Slot().reels->mResult.at(cell) == Stonegaze && !view.label->GetText().empty()) {
            worn[{kGrid.ReelOf(cell), kGrid.RowOf(cell) + 1}] = view.label->GetText();
        }
    }
    ASSERT_FALSE(worn.empty());

    Deal("lose");
    Stake();
    std::set<std::pair<int, int>> seen;
    for (int frame = 0; frame < 40; ++frame) {
        Wait(0.05);
        for (int reel = 0; reel < kReels; ++reel) {
            const Reel& strip = Slot().reels->ReelAt(reel);
            for (int passer = 0; passer < strip.PasserCount(); ++passer) {
                const Node& picture = strip.PasserAt(passer).GetNode();
                const Node* box = picture.FindChild("StripBox");
                if (!picture.ActiveSelf() || box == nullptr || !box->ActiveSelf()) continue;
                const auto place = std::pair{reel, passer};
                ASSERT_TRUE(worn.contains(place)) << "reel " << reel << " place " << passer;
                EXPECT_EQ(box->Get<Text>().GetText(), worn.at(place));
                seen.insert(place);
            }
        }
    }
    EXPECT_FALSE(seen.empty());
    PlayOut();
    ExpectCreditSettled();
}

// After a win the reels stay dark behind its cells, which pulse unframed, and its amount stands over the reels; the
// amount goes after five seconds at rest, the dark with the next spin.
TEST_F(StonegazeRound, AWinStaysOverDarkReelsUntilTheNextSpin) {
    const auto dark = [](int cell) { return Slot().reels->Cell(cell).icon->GetNode().color == Gray(0.25f); };
    const auto framed = [](int cell) { return Slot().reels->Cell(cell).GetNode().Child("Frame").ActiveSelf(); };
    Deal("243-ways");
    Play();
    std::set<int> won;
    for (const Win& win : Slot().outcome.wins) won.insert(win.cells.begin(), win.cells.end());
    Cells shown;
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        if (Slot().reels->Cell(cell).GetNode().ActiveSelf()) shown.push_back(cell);
    }
    int darkCells = 0;
    for (int cell : shown) {
        EXPECT_EQ(dark(cell), !won.contains(cell)) << "cell " << cell;
        EXPECT_FALSE(framed(cell)) << "cell " << cell;
        darkCells += dark(cell) ? 1 : 0;
    }
    ASSERT_GT(darkCells, 0);
    ASSERT_NE(Sight::Find("RoundWinText"), nullptr);
    EXPECT_EQ(TextOf("RoundWinText"), ScoreText(GetWinCredit_OnlySlot()));
    Wait(IdleSong::kAfter + 0.2);
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr);
    EXPECT_EQ(std::ranges::count_if(shown, dark), darkCells) << "the reels lit up at rest";

    Deal("lose");
    Stake();
    WaitUntil("the spin", [] { return Slot()._S->Is<Slot_State_RollRun>(); });
    for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
        EXPECT_FALSE(dark(cell)) << "cell " << cell;
    }
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr);
    PlayOut();
    EXPECT_EQ(Sight::Find("RoundWinText"), nullptr) << "a round without a win shows no amount";
}

// The free games' box counts their rounds alone. As they close, the count goes with the chink of coins and the end
// banner, which shows their total alone; 3 s later their backdrop goes and the buy button is back, tinted until the
// game is at rest, and the banner leaves a second after.
TEST_F(StonegazeRound, TheClosingTakesTheCountFirstThenTheBackdropAndGivesTheBuyButtonBack) {
    const auto shown = [](const char* node) { return Sight::Find(node) != nullptr; };
    Deal("free-games");
    Stake();
    PlayUntil("a free round", [] { return IsFreeSpin() && Slot()._S->Is<Slot_State_RollRun>(); });
    EXPECT_TRUE(shown("FreeGameBox"));
    EXPECT_FALSE(shown("FreeGameWin"));
    PlayUntil("the closing", [] { return IsLastFreeSpin() && GameAudio().IsSoundPlaying(SG_snd_coin_end); });
    EXPECT_FALSE(shown("FreeGameBox"));
    EXPECT_TRUE(shown("BannerCard"));
    EXPECT_FALSE(shown("BannerValue")) << "the banner shows the free games' total alone";
    EXPECT_TRUE(shown("FreeBackdrop"));
    EXPECT_FALSE(shown("BuyButton"));
    Wait(2.8);
    EXPECT_TRUE(shown("FreeBackdrop"));
    Wait(0.4);
    EXPECT_TRUE(shown("BuyButton"));
    EXPECT_EQ(Sight::Find("BuyButton")->color, Gray(0.5f, 0.5f));
    EXPECT_FALSE(shown("FreeBackdrop")) << "the backdrop did not go at once with the end banner";
    EXPECT_TRUE(shown("BannerCard")) << "the end banner went with the backdrop, not a second after it";
    Wait(0.6);
    EXPECT_TRUE(shown("BannerCard"));
    Wait(0.3);
    EXPECT_FALSE(shown("BannerCard")) << "the end banner stayed past its four seconds";
    PlayOut();
    EXPECT_EQ(Sight::Find("BuyButton")->color, kWhite);
    ExpectCreditSettled();
}

// The end banner writes the free games' total as a credit, money sign and all; a bought game's banner has its own
// crown; coins fall over it while it is up.
TEST_F(StonegazeRound, TheEndBannerWritesTheTotalAsACreditUnderFallingCoins) {
    for (const auto& [scenario, emblem] : {std::pair{"free-games", "Emblem"}, std::pair{"buy", "FreeEndBuy"}}) {
        SCOPED_TRACE(scenario);
        Deal(scenario);
        Stake();
        const std::string kept = std::exchange(Localization().TxtMoneyUnit, "$");
        PlayUntil("the closing", [] { return IsLastFreeSpin() && GameAudio().IsSoundPlaying(SG_snd_coin_end); });
        EXPECT_EQ(TextOf("BannerHeadline"), UserInterfaceInfo().CreditConvertRatioForText_Symbol(
                                                Round().FreeGameTotalWin, true, true, 10'000'000));
        Localization().TxtMoneyUnit = kept;
        EXPECT_TRUE(TextOf("BannerHeadline").starts_with("$")) << TextOf("BannerHeadline");
        const Node* card = Scenes::FindNode("BannerCard");
        const Node* crown = card != nullptr ? card->FindChild("Emblem") : nullptr;
        ASSERT_NE(crown, nullptr);
        EXPECT_TRUE(crown->Get<Image>().sprite == FindSprite(emblem));
        EXPECT_TRUE(Slot().endCoin->IsEmitting());
        Wait(3.2);
        EXPECT_FALSE(Slot().endCoin->IsEmitting()) << "the coins fell on after the banner";
        PlayOut();
    }
}

// Free games whose total is too small to celebrate end without waiting for a celebration.
TEST_F(StonegazeRound, ASmallFreeGameTotalEndsWithoutACelebrationsWait) {
    Deal("free-games");
    Stake();
    PlayUntil("the closing", [] { return IsLastFreeSpin() && GameAudio().IsSoundPlaying(SG_snd_coin_end); });
    ASSERT_LT(GetAwardShowType(Round().FreeGameTotalWin), kFirstCelebratedType);
    ASSERT_GT(GetAwardShowTime(GetAwardShowType(Round().FreeGameTotalWin)), 0);
    const double closing = Time::Now();
    WaitUntil("the round's end", [] { return !UserInterfaceInfo().IsPlaying; }, 15);
    // The end banner's 3 s, the 2.67 s after it, and the round's last beat.
    EXPECT_NEAR(Time::Now() - closing, 5.8, 0.15);
    PlayOut();
}

// The buy panel opens over the round's wins, which stay lit under it. Cancelled, it plays its way out and is gone
// 0.5 s later, while the game is free at once; confirmed, it does the same as the buy button goes, and the bought
// spin is asked for 0.5 s after the confirm.
TEST_F(StonegazeRound, TheBuyPanelOpensOverTheWinsAndTakesHalfASecondToGo) {
    const auto darkCells = [] {
        int dark = 0;
        for (int cell = 0; cell < kGrid.CellCount(); ++cell) {
            dark += Slot().reels->Cell(cell).icon->GetNode().color == Gray(0.25f) ? 1 : 0;
        }
        return dark;
    };
    Deal("243-ways");
    Play();
    const int dark = darkCells();
    ASSERT_GT(dark, 0);
    Tap("BuyButton");
    ASSERT_NE(Sight::Find("BuyDialog"), nullptr);
    EXPECT_EQ(darkCells(), dark) << "the wins stay under the panel";
    EXPECT_EQ(Sight::Find("BuyButton")->color, kWhite) << "the buy button under the panel keeps its lit look";
    std::set<float> beats;
    for (int frame = 0; frame < 20; ++frame, Frame()) beats.insert(Sight::Find("BuyConfirm")->scale.x);
    EXPECT_GT(beats.size(), 5u) << "the confirm button's effect beats";
    Tap("BuyCancel");
    EXPECT_TRUE(Flags().準備完成);
    Wait(0.4);
    EXPECT_NE(Sight::Find("BuyDialog"), nullptr) << "still on its way out";
    Wait(0.2);
    EXPECT_EQ(Sight::Find("BuyDialog"), nullptr);
    EXPECT_EQ(darkCells(), dark);

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    EXPECT_EQ(Sight::Find("BuyButton"), nullptr);
    EXPECT_FALSE(Flags().準備完成) << "the spin button came back before the panel had gone";
    Wait(0.4);
    EXPECT_NE(Sight::Find("BuyDialog"), nullptr);
    EXPECT_FALSE(Flags().準備完成);
    EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "the bought spin waits 0.5 s";
    Wait(0.2);
    EXPECT_EQ(Sight::Find("BuyDialog"), nullptr);
    EXPECT_TRUE(UserInterfaceInfo().IsPlaying);
    PlayOut();
    ExpectCreditSettled();
}

// A confirm the credit no longer covers, or a credit that falls short in the half second before the spin, still plays
// the round half a second after the confirm, as a plain spin, without the panel's closing sound.
TEST_F(StonegazeRound, APurchaseTheCreditNoLongerCoversPlaysAPlainSpin) {
    for (const bool beforeTheConfirm : {true, false}) {
        SCOPED_TRACE(beforeTheConfirm ? "short at the confirm" : "short as the spin goes out");
        Tap("BuyButton");
        ASSERT_TRUE(Slot().indepMgr->IsOpen());
        const double price = Slot().indepMgr->Price();
        ASSERT_GT(price - 0.01, MainUser().TotalBet);
        const double credit = MainUser().CurCredit();
        if (beforeTheConfirm) MainUser().SetCurCredit(price - 0.01);
        const std::size_t before = Server().requests().size();
        SoundPlays plays;
        Deal("lose");
        Tap("BuyConfirm");
        if (!beforeTheConfirm) MainUser().SetCurCredit(price - 0.01);
        EXPECT_EQ(Sight::Find("BuyButton"), nullptr) << "gone from the confirmation";
        Wait(0.4);
        EXPECT_FALSE(UserInterfaceInfo().IsPlaying) << "the spin waits 0.5 s";
        Wait(0.2);
        EXPECT_TRUE(UserInterfaceInfo().IsPlaying) << "the round goes out";
        EXPECT_EQ(plays.Of(SG_snd_qs_click), 1);
        EXPECT_EQ(plays.Of(SG_snd_qs_close), 0);
        PlayOut();
        EXPECT_NE(Sight::Find("BuyButton"), nullptr) << "the button is back once the plain round is over";
        std::vector<std::pair<int, double>> bets;
        for (std::size_t k = before; k < Server().requests().size(); ++k) {
            const GameData* request = std::get_if<GameData>(&Server().requests()[k]);
            if (request && request->betInfo) {
                bets.emplace_back(request->betInfo->GameMode, request->betInfo->IndepPlayInfo);
            }
        }
        EXPECT_THAT(bets, testing::ElementsAre(testing::Pair(0, 0.0)));
        MainUser().SetCurCredit(credit);
    }
}

class StonegazeOffline : public ClientTest {
protected:
    void SetUp() override { EnterInTestMode("Stonegaze"); }
};

// The test switch plays in a room of its own, on boards of the first four symbols whose growing reels end at random
// below their third row.
TEST_F(StonegazeOffline, ItPlaysItsOwnBoardsInARoomOfItsOwn) {
    EXPECT_EQ(Room().BetUnit.size(), 20U);
    EXPECT_EQ(Room().LineMinLimit(), 9);
    EXPECT_EQ(Room().LineMaxLimit, 10);
    EXPECT_EQ(MainUser().CurCredit(), 1000);
    auto& game = *Scenes::Find<Stonegaze_QvGM>();
    std::set<int> heights;
    for (int round = 0; round < 12; ++round) {
        Play();
        const Board& board = game.reels->mResult;
        ASSERT_EQ(std::ssize(board), kGrid.CellCount());
        EXPECT_TRUE(std::ranges::all_of(board, [](int symbol) { return symbol >= None && symbol <= Ruby; }));
        EXPECT_EQ(game.reelCount[0], 3);
        EXPECT_EQ(game.reelCount[1], 3);
        for (int reel = 2; reel < kReels; ++reel) heights.insert(game.reelCount[reel]);
        EXPECT_EQ(game.waysCount, WaysOf(game.reelCount));
    }
    EXPECT_GT(heights.size(), 2U) << "the growing reels ended at random";
}

// The bet bar's tips on turbo and auto play stand aside while the buy panel is open, and come back as it is
// cancelled; after a confirm the bought spin keeps them away.
TEST_F(StonegazeRound, TheBarTipsGiveWayToTheBuyPanel) {
    const auto tipsUp = [] {
        auto& plane = dynamic_cast<PlaneManager_H_3rd&>(*Slot().mBetController->planeManager);
        return plane.QuickTipText->GetNode().ActiveSelf() || plane.AutoTipText->GetNode().ActiveSelf();
    };
    Wait(0.5);
    ASSERT_TRUE(tipsUp());
    Tap("BuyButton");
    Wait(0.5);
    EXPECT_FALSE(tipsUp()) << "over the open panel";
    Tap("BuyCancel");
    Frame();
    EXPECT_TRUE(tipsUp()) << "as the panel is cancelled";
    Wait(0.6);

    Deal("buy");
    Tap("BuyButton");
    Tap("BuyConfirm");
    Wait(0.3);
    EXPECT_FALSE(tipsUp());
    Wait(0.5);
    EXPECT_FALSE(tipsUp()) << "through the bought spin";
    PlayOut();
    ExpectCreditSettled();
}

// The buy button's art loops "on" while it can be pressed, plays "off" once through a roll, and "click" and then "on"
// when it is pressed; the panel's backdrop comes in and loops, goes out on a cancel and plays its hit on a confirm,
// when the confirm button clicks and is on again. The panel itself comes in and breathes while it stands, goes out on a
// cancel and swells with its own hit on a confirm.
TEST_F(StonegazeRound, TheBuyButtonAndPanelPlayTheirArt) {
    const Skeleton& art = Slot().indepMgr->button->GetNode().Get<Skeleton>();
    const Skeleton& black = Slot().indepMgr->dialog.root->Child("Shade").Get<Skeleton>();
    const Skeleton& confirm = Slot().indepMgr->dialog.panel->Child("BuyConfirm").Child("Label").Get<Skeleton>();
    const Animator& moves = Slot().indepMgr->dialog.panel->Get<Animator>();
    const Skeleton& panel = Slot().indepMgr->dialog.panel->Get<Skeleton>();
    Wait(0.1);
    ASSERT_EQ(art.AnimationName(), "on");
    EXPECT_TRUE(art.Current()->Loops());
    Deal("lose");
    Stake();
    Wait(0.1);
    EXPECT_EQ(art.AnimationName(), "off");
    EXPECT_FALSE(art.Current()->Loops());
    PlayOut();
    Wait(0.1);
    EXPECT_EQ(art.AnimationName(), "on");

    Tap("BuyButton");
    Wait(0.05);
    EXPECT_EQ(art.AnimationName(), "click");
    EXPECT_EQ(black.AnimationName(), "in");
    EXPECT_EQ(panel.AnimationName(), "in");
    EXPECT_EQ(moves.StateName(), "PanelIn");
    Wait(0.4);
    EXPECT_EQ(art.AnimationName(), "on");
    EXPECT_EQ(black.AnimationName(), "loop");
    EXPECT_EQ(panel.AnimationName(), "loop");
    float largest = 0;
    for (int frame = 0; frame < 60; ++frame, Frame()) largest = std::max(largest, panel.GetNode().scale.x);
    EXPECT_GT(largest, 1.01f) << "the standing panel breathes";
    EXPECT_EQ(confirm.AnimationName(), "on");
    Tap("BuyCancel");
    Frame();
    EXPECT_EQ(black.AnimationName(), "out");
    EXPECT_EQ(panel.AnimationName(), "out");
    EXPECT_EQ(moves.StateName(), "PanelOut");
    Wait(0.6);

    Deal("buy");
    Tap("BuyButton");
    Wait(0.4);
    Tap("BuyConfirm");
    Frame();
    EXPECT_EQ(black.AnimationName(), "hit");
    EXPECT_EQ(panel.AnimationName(), "hit_2");
    EXPECT_EQ(moves.StateName(), "PanelHit");
    EXPECT_EQ(confirm.AnimationName(), "click");
    float least = 1;
    for (int frame = 0; frame < 20; ++frame, Frame()) least = std::min(least, panel.GetNode().scale.x);
    EXPECT_GE(least, 0.999f) << "the panel swells with its hit, unknocked";
    PlayOut();
    ExpectCreditSettled();
}

// At the last free round's closing the free games' song stops on the chink of coins, and only then does the end
// banner ring in.
TEST_F(StonegazeRound, TheClosingStopsTheSongOnTheCoinsBeforeTheEndBannerRings) {
    Deal("free-games");
    Stake();
    PlayUntil("the last free round", [] { return IsLastFreeSpin(); });
    std::vector<std::string> order;
    SysAudio::onPlay.Subscribe(Slot(), [&](const AudioInfo& info) { order.push_back(info.clip.name); });
    PlayUntil("the closing", [] { return GameAudio().IsSoundPlaying(SG_snd_bonus_ending); });
    const auto at = [&](Stonegaze_Sound sound) {
        return std::ranges::find(order, AudioTag(sound).name) - order.begin();
    };
    ASSERT_LT(at(SG_snd_coin_end), std::ssize(order));
    EXPECT_LT(at(SG_snd_coin_end), at(SG_snd_bonus_ending));
    PlayOut();
    ExpectCreditSettled();
}

}  // namespace
}  // namespace gh::stonegaze
