// The game's machine lobby: its top bar's figures, its records window and its sound switch.
#include "tests/support/LobbyTest.h"
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "core/store/SpecialRank.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "engine/widgets/Image.h"
#include "tests/support/SoundPlays.h"

namespace gh::anchor_odyssey_plus {
namespace {

class AnchorOdysseyPlusMachineLobby : public LobbyTest {
protected:
    void SetUp() override {
        SignIn();
        OpenLobby(GameKind::AnchorOdysseyPlus);
    }
};

// The bar writes the credit rounded to two decimals, halves to even, and nine dots once that reaches 100,000.
TEST_F(AnchorOdysseyPlusMachineLobby, TheBarWritesTheCreditInTwoDecimalsAndNineDotsFromItsLimit) {
    const std::pair<double, const char*> cases[] = {{1234.5, "1,234.50"},
                                                    {1234.567, "1,234.57"},
                                                    {99'999.99, "99,999.99"},
                                                    {99'999.996, "........."},
                                                    {250'000, "........."}};
    for (const auto& [credit, shown] : cases) {
        MainUser().SetCurCredit(credit);
        Wait(0.1);
        EXPECT_EQ(TextOf("CreditText"), shown) << credit;
    }
}

// The four shared jackpots stand as the player record has them, without a level's base, each written in two decimals
// with halves rounded up, not cut.
TEST_F(AnchorOdysseyPlusMachineLobby, TheBarWritesTheSharedJackpotsInTwoDecimals) {
    // Each below what the server last sent, so that it is shown at once rather than counted up to.
    SpecialRank& rank = SpRank();
    rank.SetCurSuper(1'000.125);
    rank.SetCurMega(100.375);
    rank.SetCurMajor(20.5);
    rank.SetCurMinor(12.345);
    Wait(0.05);
    EXPECT_EQ(TextOf("SuperJackpot"), "1,000.13");
    EXPECT_EQ(TextOf("MegaJackpot"), "100.38");
    EXPECT_EQ(TextOf("MajorJackpot"), "20.50");
    EXPECT_EQ(TextOf("MinorJackpot"), "12.35");
}

// The records open with the hall's click and close with its cancel.
TEST_F(AnchorOdysseyPlusMachineLobby, TheRecordsOpenWithAClickAndCloseWithACancel) {
    const SoundPlays plays;
    Tap("RecordButton");
    EXPECT_NE(Sight::Find("HistorySearchButton"), nullptr);
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    Tap("HistoryCloseButton");
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
}

// The records button lights as it is tapped, stays lit while the window is open, and goes out a moment after it shuts.
TEST_F(AnchorOdysseyPlusMachineLobby, TheRecordButtonStaysLitWhileTheWindowIsOpen) {
    const auto lit = [] {
        return Sight::Find("RecordButton")->Get<Image>().sprite == look::PillSprite(look::Tone::Gold);
    };
    EXPECT_FALSE(lit());
    Tap("RecordButton");
    EXPECT_TRUE(lit());
    Wait(0.5);
    EXPECT_TRUE(lit()) << "the window is open";
    Tap("HistoryCloseButton");
    EXPECT_TRUE(lit()) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit());
}

// The bar's own sound switch works as the menu's, and lights as it is tapped: it stays lit while the sound is off.
TEST_F(AnchorOdysseyPlusMachineLobby, TheBarsSoundSwitchLightsAsItIsTappedAndStaysLitWhileMuted) {
    UserInterfaceInfo().IsMute = false;
    const auto lit = [] {
        return Sight::Find("HallMuteButton")->Get<Image>().sprite == look::RoundSprite(look::Tone::Gold);
    };
    const SoundPlays plays;
    Tap("HallMuteButton");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(HallAudio().Player().IsMute());
    EXPECT_FALSE(GameAudio().Player().IsMute());
    Wait(0.2);
    EXPECT_TRUE(lit()) << "muted";
    Tap("HallMuteButton");
    EXPECT_FALSE(UserInterfaceInfo().IsMute);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    EXPECT_TRUE(lit()) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit());
}

// The sound switch mutes the hall's sound alone, and the cancel click comes only as the sound comes back.
TEST_F(AnchorOdysseyPlusMachineLobby, TheSoundSwitchMutesTheHallAndClicksOnlyAsItUnmutes) {
    UserInterfaceInfo().IsMute = false;
    const SoundPlays plays;
    if (Sight::Find("MuteButton") == nullptr) Tap("MenuButton");
    Tap("MuteButton");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(HallAudio().Player().IsMute());
    EXPECT_FALSE(GameAudio().Player().IsMute()) << "the game's own sound is left alone";
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    if (Sight::Find("MuteButton") == nullptr) Tap("MenuButton");
    Tap("MuteButton");
    EXPECT_FALSE(UserInterfaceInfo().IsMute);
    EXPECT_FALSE(HallAudio().Player().IsMute());
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
}

// The exit back to the hall is heard by the lobby's exit sound alone, with no cancel click before it.
TEST_F(AnchorOdysseyPlusMachineLobby, TheExitIsHeardByItsOwnSoundAlone) {
    Wait(1);  // the tool plane has set itself up
    const SoundPlays plays;
    Tap("LobbyExitButton");
    WaitUntil("the hall", [] { return Scenes::CurrentName() == kHallScene; });
    EXPECT_EQ(plays.Of(Sound::Lobby_Exit), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

}  // namespace
}  // namespace gh::anchor_odyssey_plus
