// Tumblewick writes the win of each line and of its all-animals or all-clowns award on a cell of its own.
#include "core/BetFormulas.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
#include "games/slots/Tumblewick/Manager.h"
#include "slot/SlotStates.h"
#include "tests/support/SlotRoundTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::tumblewick {
namespace {

class TumblewickRound : public SlotRoundTest<Tumblewick_QvGM_Test> {};

TEST_F(TumblewickRound, EachLineWritesItsOwnWin) {
    SignIn();
    Enter("Tumblewick3");
    Deal("lines-on-one-cell");
    Stake();
    WaitUntil("the wins", [] { return !Slot().winShow->Lit().empty(); });
    std::multiset<std::string> wins;
    int lines = 0;
    for (const Win& win : Slot().outcome.wins) {
        if (win.line > 0 || win.symbol == ALLAnimal) {
            wins.insert(ScoreText(win.amount));
        }
        lines += win.line > 0 ? 1 : 0;
    }
    ASSERT_EQ(lines, 2);
    ExpectTagsWriteApart(wins);
    PlayOut();
    ExpectCreditSettled();
}

// A celebration stops the song; the idle, which does not wait for the celebration, starts it again under it.
TEST_F(TumblewickRound, TheSongComesBackUnderACelebrationAtTheIdle) {
    SignIn();
    Enter("Tumblewick3");
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return GameAudio().IsSoundPlaying(Tumblewick_Sound::TU_megawin); });
    WaitUntil("the idle", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    Wait(0.2);
    EXPECT_TRUE(GameAudio().IsSoundPlaying(Tumblewick_Sound::TU_megawin));
    const auto songs = GameAudio().Player().SoundingNow(AudioInfo::AudioType::music);
    EXPECT_TRUE(std::ranges::any_of(songs, [](const auto& song) {
        return song.name == EnumName(Tumblewick_Song::TU_NormalGameBGM) && !song.fadingOut;
    })) << "the song plays, and is not fading out";
    PlayOut();
    ExpectCreditSettled();
}

// The developer's test switch silences the idle's song and the award show's sounds; the reels still sound.
TEST_F(TumblewickRound, TheTestSwitchKeepsTheIdleAndTheAwardsSilent) {
    SignIn();
    Enter("Tumblewick3");
    WaitUntil("the idle", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    Slot().TsetStaticVar = true;
    GameAudio().StopSong(Tumblewick_Song::TU_NormalGameBGM, false);
    const SoundPlays plays;
    for (const char* round : {"lines-on-one-cell", "big-win"}) {
        Deal(round);
        Stake();
        PlayOut();
    }
    Wait(0.5);
    EXPECT_GT(plays.Of(Tumblewick_Sound::TU_reelstart), 0);
    for (const Tumblewick_Sound award :
         {Tumblewick_Sound::TU_symbol_normal, Tumblewick_Sound::TU_symbol_free, Tumblewick_Sound::TU_megawin}) {
        EXPECT_EQ(plays.Of(award), 0) << EnumName(award);
    }
    EXPECT_EQ(plays.Of(Tumblewick_Song::TU_NormalGameBGM), 0) << "the idle started the song";
}

// Under the test switch a celebration has no sound of its own, and the song that plays goes on through it.
TEST_F(TumblewickRound, UnderTheTestSwitchTheSongPlaysThroughACelebration) {
    SignIn();
    Enter("Tumblewick3");
    WaitUntil("the idle", [] { return Slot()._S->Is<Slot_State_Reset>(); });
    Slot().TsetStaticVar = true;
    Deal("big-win");
    Stake();
    WaitUntil("the celebration", [] { return Slot().mBigWinArtController->IsOpen; });
    Wait(0.2);
    const auto songs = GameAudio().Player().SoundingNow(AudioInfo::AudioType::music);
    EXPECT_TRUE(std::ranges::any_of(songs, [](const auto& song) {
        return song.name == EnumName(Tumblewick_Song::TU_NormalGameBGM) && !song.fadingOut;
    })) << "the celebration stopped the song";
    PlayOut();
}

// The board starts at band 0 once for the client's life: the first bet in another band sounds, each change of band
// sounds once, and coming back to the game at the band it left plays nothing.
TEST_F(TumblewickRound, EachNewBandOnTheBoardSoundsOnce) {
    const SoundPlays plays;
    const auto chimes = [&plays] { return plays.Of(Tumblewick_Sound::TU_threshold); };
    SignIn();
    Enter("Tumblewick3");
    Wait(0.1);
    ASSERT_GE(BandOf(MainUser().TotalBet, StartRate()), 1);
    EXPECT_EQ(chimes(), 1);
    MainUser().TotalBet = SetLineAndResult(MainUser().LineCount, ++MainUser().BetUnitIndex).totalBet;
    Wait(0.1);
    EXPECT_EQ(chimes(), 2);
    Wait(0.5);
    EXPECT_EQ(chimes(), 2);
    MainUser().TotalBet = SetLineAndResult(MainUser().LineCount, --MainUser().BetUnitIndex).totalBet;
    Wait(0.1);
    EXPECT_EQ(chimes(), 3);
    Leave();
    Enter("Tumblewick3");
    Wait(0.1);
    EXPECT_EQ(chimes(), 3) << "back at the band it left";
}

// The cells stand in rows 175 apart, and in columns 176.5 to the left of the middle one and 178.5 to its right; the
// lines run through the cells where they stand.
TEST_F(TumblewickRound, TheCellsStandWhereTheirFramesArePlaced) {
    SignIn();
    Enter("Tumblewick3");
    constexpr std::array kColumns{-176.5f, 0.f, 178.5f};
    constexpr std::array kRows{175.f, 0.f, -175.f};
    for (int cell = 0; cell < 9; ++cell) {
        SCOPED_TRACE(cell);
        const Vec2 at = Slot().reels->CellPosition(cell);
        EXPECT_FLOAT_EQ(at.x, kColumns.at(cell / 3));
        EXPECT_FLOAT_EQ(at.y, kRows.at(cell % 3));
    }
}

// The game's help is two pages, the pays beside the eight lines and then the awards anywhere, before the jackpots'.
TEST_F(TumblewickRound, TheHelpIsTwoPagesOfTheGamesOwn) {
    SignIn();
    Enter("Tumblewick3");
    Tap("MenuButton");
    WaitFor("HelpButton");
    Tap("HelpButton");
    WaitFor("HelpPageNumber");
    EXPECT_EQ(TextOf("HelpPageNumber"), "1 / 3");
    EXPECT_NE(Sight::Find("Pays"), nullptr);
    EXPECT_NE(Sight::Find("Lines"), nullptr);
    Tap("HelpNextButton");
    Wait(0.5);
    EXPECT_EQ(TextOf("HelpTitle"), "Awards anywhere");
}

}  // namespace
}  // namespace gh::tumblewick
