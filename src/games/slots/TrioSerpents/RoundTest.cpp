// TrioSerpents changes its songs only where its states ask for them. A celebration's or a jackpot's song waits for
// the game's to fade out and then plays on: the idle that follows finds the game's song still fading and starts none,
// so the celebration's song carries through the next spin, and the idle after that spin brings the game's back.
#include "core/audio/SysAudioHelper.h"
#include "games/slots/TrioSerpents/Manager.h"
#include "games/slots/TrioSerpents/Sounds.h"
#include "slot/panel/BetController.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::trio_serpents {
namespace {

using enum TrioSerpents_Song;

class TrioSerpentsSongs : public SlotRoundTest<TrioSerpents_QvGM> {};
using TrioSerpentsReels = TrioSerpentsSongs;
using TrioSerpentsJackpot = TrioSerpentsSongs;
using TrioSerpentsScore = TrioSerpentsSongs;

TEST_F(TrioSerpentsSongs, ACelebrationsSongPlaysOnThroughTheNextSpinAndGivesWayAtTheIdleAfterIt) {
    constexpr float kChangeOver = 1 + 0.2f;  // a song's fade-out, and a little more
    SignIn();
    Enter("TrioSerpents");
    for (const auto& [scenario, song] : {std::pair{"big-win", BGM_02}, std::pair{"nine-dragons", BGM_03}}) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_ScoreAnimation>();
        WaitForState<Slot_State_Reset>();
        Wait(kChangeOver);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song)) << scenario << ": at the idle";
        EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(BGM_01)) << scenario << ": at the idle";
        Deal("lose");
        Stake();
        WaitForState<Slot_State_RollRun>();
        Wait(1);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(song)) << scenario << ": through the next spin";
        EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(BGM_01)) << scenario << ": the spin starts no song";
        WaitForState<Slot_State_Reset>();
        Wait(kChangeOver);
        EXPECT_TRUE(GameAudio().IsSpecialSongPlaying(BGM_01)) << scenario << ": at the idle after that spin";
        EXPECT_FALSE(GameAudio().IsSpecialSongPlaying(song)) << scenario << ": at the idle after that spin";
    }
    ExpectCreditSettled();
}

// The client's own win opens the big-win show only from eight times the bet: a round that it prices lower than the
// server is not celebrated, however much the server pays, though its win still rings.
TEST_F(TrioSerpentsScore, AWinTheClientPricesBelowEightBetsIsNotCelebrated) {
    SignIn();
    Enter("TrioSerpents");
    const SoundPlays plays;
    Deal("big-win");
    Stake();
    WaitForState<Slot_State_RollRun>();
    const ExpectedErrors mismatch("伺服器分數有異");
    Slot().LocalTotalWin = 7.99 * MainUser().TotalBet;
    ASSERT_GE(GetAwardShowType(), kFirstCelebratedType) << "the server's win is celebrated by itself";
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.2);
    EXPECT_EQ(plays.Of(TrioSerpents_Sound::Win_01), 1);
    EXPECT_FALSE(Slot().mBigWinArtController->IsOpen);
    EXPECT_FALSE(GameAudio().IsSongPlayingOnOrWaiting(BGM_02));
    PlayOut();
}

// The jackpot's show times nothing of its own: it stays up through the idle, past the longest show time, until the next
// spin starts.
TEST_F(TrioSerpentsJackpot, ItsShowStaysUpUntilTheNextSpin) {
    constexpr float kWellPastTheLongestShow = 45;  // seconds; the longest is 30
    const auto showing = [] { return Scenes::FindNode("Banner/BannerRoot") != nullptr; };
    SignIn();
    Enter("TrioSerpents");
    Deal("nine-dragons");
    Stake();
    WaitForState<Slot_State_Reset>();
    Wait(kWellPastTheLongestShow);
    EXPECT_TRUE(showing());
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    Wait(1);  // as it closes
    EXPECT_FALSE(showing());
    ExpectCreditSettled();
}

// Scatters on the first two reels light the middle reel half a second after it stops, with the hold's sound, and the
// light stays until the held last reel stops.
TEST_F(TrioSerpentsReels, TwoScattersLightTheMiddleReelUntilTheLastStops) {
    const auto hinted = [] {
        std::vector<int> reels;
        for (int reel = 0; reel < 3; ++reel) {
            if (Scenes::FindNode(fmt::format("Reel{}Hint", reel)) != nullptr) reels.push_back(reel);
        }
        return reels;
    };
    SignIn();
    Enter("TrioSerpents");
    const SoundPlays plays;
    Deal("anticipation");
    Stake();
    WaitUntil("the middle reel's stop", [] { return Slot().reels->ReelAt(1).IsToldToStop(); });
    Wait(0.4);
    EXPECT_EQ(hinted(), std::vector<int>{});
    Wait(0.2);
    EXPECT_EQ(hinted(), std::vector{1});
    EXPECT_EQ(plays.Of(TrioSerpents_Sound::Speed), 1);
    Wait(2);
    EXPECT_EQ(hinted(), std::vector{1});
    WaitUntil("the last reel's stop", [] { return Slot().reels->ReelAt(2).IsToldToStop(); });
    EXPECT_EQ(hinted(), std::vector<int>{});
    PlayOut();
}

// The spin button works through the roll state's stay after the last stop too: each tap there is a stop of all reels
// at once, with its single effect.
TEST_F(TrioSerpentsReels, ATapAfterTheLastStopPlaysTheStopOfAllAtOnce) {
    SignIn();
    Enter("TrioSerpents");
    const SoundPlays plays;
    Deal("lose");
    Stake();
    WaitUntil("the last reel's stop", [] { return Slot().reels->ReelAt(2).IsToldToStop(); });
    Wait(0.25);
    ASSERT_TRUE(Slot()._S->Is<Slot_State_RollRun>());
    EXPECT_EQ(plays.Of(TrioSerpents_Sound::SlotMid), 3);
    Slot().mBetController->BetClick();
    Wait(0.1);
    EXPECT_EQ(plays.Of(TrioSerpents_Sound::SlotMid), 4);
    PlayOut();
    ExpectCreditSettled();
}

// The stay before the score runs from the roll-end mark, 0.2 s after the last reel is told to stop, however long the
// reels take to come to rest: 0.5 s, or 3.5 s when a wheel game is owed.
TEST_F(TrioSerpentsReels, TheScoreFollowsTheRollEndMarkAfterTheStay) {
    constexpr float kMark = 0.2f;
    SignIn();
    Enter("TrioSerpents");
    for (const auto& [scenario, stay] : {std::pair{"lose", 0.5f}, std::pair{"wheel", 3.5f}}) {
        Deal(scenario);
        Stake();
        WaitForState<Slot_State_RollRun>();
        WaitUntil("the last reel's stop", [] { return Slot().reels->ReelAt(2).IsToldToStop(); });
        const double told = Time::Now();
        WaitForState<Slot_State_ScoreAnimation>();
        EXPECT_NEAR(Time::Now() - told, kMark + stay, 0.05) << scenario;
        PlayOut();
    }
    ExpectCreditSettled();
}

// With no result of the seat's to show, each reel opens on its running strip: a symbol, a blank spacer, a symbol.
TEST_F(TrioSerpentsReels, WithoutAStoredResultTheReelsOpenWithABlankBetweenTwoSymbols) {
    SignIn();
    Enter("TrioSerpents");
    const Board& shown = Slot().reels->mResult;
    ASSERT_EQ(shown.size(), 9u);
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        if (cell % 3 == 1) {
            EXPECT_EQ(shown[cell], Blank);
        } else {
            EXPECT_GE(shown[cell], Sactter);
            EXPECT_LE(shown[cell], Ingot);
        }
    }
}

// A wheel game won without a winning line lights its scatters and shades nothing.
TEST_F(TrioSerpentsReels, TheScattersOfAWheelGameWithoutALineLightUpOverAnUnshadedBoard) {
    SignIn();
    Enter("TrioSerpents");
    Deal("wheel");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    ASSERT_TRUE(Slot().outcome.wins.empty());
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        const CellView& view = Slot().reels->Front(cell);
        EXPECT_EQ(view.icon->GetNode().color, kWhite) << "no shade";
        EXPECT_EQ(view.GetNode().FindDescendant("Frame")->ActiveSelf(), Slot().reels->mResult[cell] == Sactter);
    }
    PlayOut();
}

// A round whose wheel mode is at its last spin still lights its scatters in the line show, a scatter off any chain too;
// without a wheel mode they stay unlit.
TEST_F(TrioSerpentsReels, TheScattersLightUpInTheLineShowUnderEveryWheelMode) {
    SignIn();
    Enter("TrioSerpents");
    for (const SerpentRound::Mode mode : {SerpentRound::kWheelOver, SerpentRound::kNoWheel}) {
        SCOPED_TRACE(mode);
        Deal("anticipation");
        Stake();
        WaitForState<Slot_State_RollRun>();
        SerpentRound::Get().SmallOP = mode;
        WaitForState<Slot_State_ScoreAnimation>();
        Wait(0.1);
        ASSERT_FALSE(Slot().outcome.scatters.cells.empty());
        for (int cell : Slot().outcome.scatters.cells) {
            EXPECT_EQ(Slot().reels->Front(cell).GetNode().FindDescendant("Frame")->ActiveSelf(),
                      mode != SerpentRound::kNoWheel)
                << cell;
        }
        PlayOut();
    }
}

// A full column of dragons lights up in its colour 0.4 s after its stop, with the dragons' sound, and stays lit
// through the line show until the next spin; a column that is not all dragons gets no light.
TEST_F(TrioSerpentsReels, AFullColumnOfDragonsLightsInItsColourUntilTheNextSpin) {
    const auto lit = [](int reel) { return Scenes::FindNode(fmt::format("DragonColumn{}", reel)) != nullptr; };
    SignIn();
    Enter("TrioSerpents");
    const SoundPlays plays;
    Deal("dragon");
    Stake();
    WaitUntil("the middle reel's stop", [] { return Slot().reels->ReelAt(1).IsToldToStop(); });
    Wait(0.3);
    EXPECT_FALSE(lit(1));
    Wait(0.15);
    ASSERT_TRUE(lit(1));
    EXPECT_EQ(plays.Of(TrioSerpents_Sound::Dragonstop), 1);
    const Node& column = *Scenes::FindNode("DragonColumn1");
    EXPECT_TRUE(column.Child("Light1").ActiveSelf()) << "the blue dragons' light";
    EXPECT_FALSE(column.Child("Light0").ActiveSelf());
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    EXPECT_TRUE(lit(1)) << "through the line show";
    EXPECT_FALSE(lit(0)) << "two dragons of three";
    WaitForState<Slot_State_Reset>();
    Deal("lose");
    Stake();
    WaitForState<Slot_State_RollRun>();
    EXPECT_FALSE(lit(1));
    PlayOut();
}

// The line show shades every cell off its lines, a dragon that is not part of a full column too.
TEST_F(TrioSerpentsReels, ADragonOffTheWinningLinesIsShaded) {
    SignIn();
    Enter("TrioSerpents");
    Deal("dragon-off-the-lines");
    Stake();
    WaitForState<Slot_State_ScoreAnimation>();
    Wait(0.1);
    ASSERT_FALSE(Slot().outcome.wins.empty());
    EXPECT_NE(Slot().reels->Front(2).icon->GetNode().color, kWhite) << "the green dragon's cell";
    EXPECT_EQ(Slot().reels->Front(0).icon->GetNode().color, kWhite) << "a cell of the winning line";
    PlayOut();
}

}  // namespace
}  // namespace gh::trio_serpents
