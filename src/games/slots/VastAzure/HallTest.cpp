// VastAzure's machine hall, before a seat is taken.
#include "core/Stores.h"
#include "platform/Preferences.h"
#include "tests/support/LobbyTest.h"

namespace gh {
namespace {

using VastAzureHall = LobbyTest;

// The hall's sound button shows the saved state from the start; tapped, it turns only the hall's sound and saves
// nothing.
TEST_F(VastAzureHall, TheSoundButtonShowsTheSavedStateAndTurnsOnlyTheHall) {
    SignIn();
    UserInterfaceInfo().LoadingMuteSetting(MuteKind::Room);
    const std::string setting = UserInterfaceInfo().GetMuteSettingName();
    Prefs().SetString(setting, "True");  // muted on an earlier visit
    UserInterfaceInfo().IsMute = true;   // the hall too
    OpenLobby(GameKind::VastAzure);
    const auto icon = [] { return Sight::Find("HallMuteButton/Icon")->Get<Image>().sprite; };
    ASSERT_NE(Sight::Find("HallMuteButton/Icon"), nullptr);
    ASSERT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(icon() == FindSprite("Icon_Mute"));
    Tap("HallMuteButton");
    Wait(0.2);
    EXPECT_FALSE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(icon() == FindSprite("Icon_Sound"));
    EXPECT_EQ(Prefs().GetString(setting), "True") << "the saved choice is left as it was";
}

}  // namespace
}  // namespace gh
