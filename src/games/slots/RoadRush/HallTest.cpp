// The machine halls of RoadRush and VastAzure, before a seat is taken.
#include <cmath>

#include "core/Stores.h"
#include "platform/Preferences.h"
#include "tests/support/LobbyTest.h"

namespace gh {
namespace {

using MachineHall = LobbyTest;

// The top bar writes each jackpot as a single-precision number: one past 2^24 reads as 2^24, and past 2^18 the cents go
// by thirty-seconds.
TEST_F(MachineHall, WritesTheJackpotsInSinglePrecision) {
    SignIn();
    SpRank().JPGetLevelCount = 0;
    OpenLobby(GameKind::RoadRush);
    // The server's regular broadcast writes its own values: the cases are read just after one.
    WaitForTheRegularBroadcast();
    const double onePast = std::exp2(24) + 1;
    const std::pair<double, std::string_view> cases[] = {{onePast, "16,777,216.00"}, {262144.30, "262,144.31"}};
    for (const auto& [value, text] : cases) {
        SpRank().SetCurSuper(0);
        SpRank().SetCurSuper(value);  // from nothing, shown at once
        Wait(0.5);
        EXPECT_EQ(TextOf("SuperJackpot"), text) << value;
    }
}

// The mute button of the hall shows the saved mute state from the start, RoadRush's too.
TEST_F(MachineHall, TheMuteButtonShowsTheMuteStateFromTheStart) {
    SignIn();
    UserInterfaceInfo().LoadingMuteSetting(MuteKind::Room);
    Prefs().SetString(UserInterfaceInfo().GetMuteSettingName(), "True");  // muted on an earlier visit
    OpenLobby(GameKind::RoadRush);
    Tap("MenuButton");
    WaitFor("MuteButton");
    const Node* icon = Sight::Find("MuteButton/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->Get<Image>().sprite == FindSprite("Icon_Mute"));
}

// The hall's own sound button, beside the records, starts in its plain look whatever the saved state; tapped, it lights
// at once and a tenth of a second later shows the sound as it now is.
TEST_F(MachineHall, TheHallsSoundButtonShowsTheStateOnlyOnceTapped) {
    SignIn();
    UserInterfaceInfo().LoadingMuteSetting(MuteKind::Room);
    Prefs().SetString(UserInterfaceInfo().GetMuteSettingName(), "True");  // muted on an earlier visit
    UserInterfaceInfo().IsMute = true;                                    // the hall too
    OpenLobby(GameKind::RoadRush);
    const auto icon = [] { return Sight::Find("HallMuteButton/Icon")->Get<Image>().sprite; };
    ASSERT_NE(Sight::Find("HallMuteButton/Icon"), nullptr);
    ASSERT_TRUE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(icon() == FindSprite("Icon_Sound")) << "the plain look, though the sound is off";
    Tap("HallMuteButton");
    EXPECT_TRUE(icon() == FindSprite("Icon_Mute")) << "lit at once";
    Wait(0.2);
    EXPECT_FALSE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(icon() == FindSprite("Icon_Sound")) << "the sound, now on";
}

}  // namespace
}  // namespace gh
