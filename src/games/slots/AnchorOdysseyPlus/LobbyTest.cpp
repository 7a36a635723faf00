// The game's machine lobby: its records window and its sound switch.
#include "tests/support/LobbyTest.h"
#include "core/Stores.h"
#include "core/audio/SysAudioHelper.h"
#include "devtools/drive/Sight.h"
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

}  // namespace
}  // namespace gh::anchor_odyssey_plus
