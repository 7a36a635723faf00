// What the twins' own halls and record pages show beside the round.
#include "core/SceneNames.h"
#include "core/Stores.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "devtools/drive/Sight.h"
#include "engine/Scenes.h"
#include "slot/Utilities.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/LobbyTest.h"
#include "tests/support/SoundPlays.h"

namespace gh::streak_line {
namespace {

class StreakLineHall : public LobbyTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override { SignIn(); }

    void OpenHall() { OpenLobby(GetParam()); }
};

// The hall greets a reader of English or Chinese with a greeting in that language, and a reader of any other
// language with none.
TEST_P(StreakLineHall, GreetsOnlyAReaderOfEnglishOrChinese) {
    NumberTheGreetings();
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    OpenHall();
    EXPECT_TRUE(Scenes::Find<Slot_GameHallManager>()->tip);
    EXPECT_FALSE(GivesANumberedGreeting());
    Localization().SwitchLanguage(TargetLanguage::English);
    MarqueeManager::SetGreetings({});
}

// The hall's record button clicks as it opens the records and cancels as they close; each time it lights for a tenth
// of a second, then shows whether they are open.
TEST_P(StreakLineHall, TheRecordButtonClicksAndLightsAsItOpensAndClosesTheRecords) {
    OpenHall();
    const auto lit = [] {
        return Sight::Find("RecordButton")->Get<Image>().sprite == look::PillSprite(look::Tone::Gold);
    };
    const SoundPlays plays;
    Tap("RecordButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
    EXPECT_NE(Sight::Find("HistorySearchButton"), nullptr);
    Wait(0.2);
    EXPECT_TRUE(lit()) << "open";
    Tap("HistoryCloseButton");
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    EXPECT_TRUE(lit()) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit()) << "closed";
}

// PorpoiseLagoon's sound switch is the tool bar's: as the sound comes back it stays lit, with the muted icon, for a
// tenth of a second, and only then shows the sound on.
TEST_P(StreakLineHall, PorpoiseLagoonsSoundSwitchLightsAsItIsTapped) {
    if (GetParam() != GameKind::PorpoiseLagoon) GTEST_SKIP() << "its switch is its own screen's";
    UserInterfaceInfo().IsMute = false;
    OpenHall();
    const auto shows = [](const char* sprite) {
        return Sight::Find("MuteButton/Icon")->Get<Image>().sprite == FindSprite(sprite);
    };
    Tap("MenuButton");
    Tap("MuteButton");
    Wait(0.2);
    EXPECT_TRUE(shows("Icon_Mute")) << "muted";
    const SoundPlays plays;
    Tap("MuteButton");
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
    EXPECT_TRUE(shows("Icon_Mute")) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_TRUE(shows("Icon_Sound"));
}

// QuiverCub's hall has no tool bar at the top (its figures are its own screen's), only an exit of its own, which takes
// the player back to the hall; the other twin's hall leaves through the tool bar's exit. Either sounds its leaving
// alone.
TEST_P(StreakLineHall, OnlyQuiverCubsHallLeavesWithoutTheToolBar) {
    OpenHall();
    Wait(1);  // the tool plane has set itself up
    const bool ownExit = GetParam() == GameKind::QuiverCub;
    EXPECT_EQ(Sight::Find("MenuButton") == nullptr, ownExit);
    EXPECT_EQ(Sight::Find("TopLeft/Credit/CreditText") == nullptr, ownExit) << "its own figures stand elsewhere";
    const SoundPlays plays;
    Tap("LobbyExitButton");
    WaitUntil("the hall", [] { return Scenes::CurrentName() == kHallScene; });
    EXPECT_EQ(plays.Of(Sound::Lobby_Exit), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0) << "no page is put away with its cancel";
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

// The lines' bets and the wins are in the player's money; the total row's bet is the list's, read back as a plain
// number.
TEST_P(StreakLineHall, TheDetailsTotalRowGivesTheListsBetAsAPlainNumber) {
    Enter(EnumName(GetParam()));
    Deal("win");
    Play();
    UserInterfaceInfo().History_MoneyRate = 2;
    UserGameAccountData& record = Server().account().history[GetParam()].front();
    record.Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;3_14_4_7.5;;";
    record.PlayInfo = "0.5;20;0";
    record.TotalBet = 1234.5;
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    ASSERT_EQ(HistoryText(1234.5), "617.25") << "the money must read otherwise for the test to tell";
    EXPECT_EQ(TextOf("HistoryTotal/Bet"), "617.25");
    EXPECT_EQ(TextOf("HistoryTotal/Win"), HistoryText(7.5));
    EXPECT_EQ(TextOf("HistoryLine0/Bet"), HistoryText(0.5));
}

// A free-game row writes its progress beside its miniature, which QuiverCub's list lifts by 10 and PorpoiseLagoon's
// leaves where a paid row's stands.
TEST_P(StreakLineHall, OnlyQuiverCubLiftsAFreeGameRowsMiniature) {
    Enter(EnumName(GetParam()));
    Deal("win");
    Play();
    Deal("win");
    Play();
    std::vector<UserGameAccountData>& records = Server().account().history[GetParam()];
    ASSERT_GE(records.size(), 2u);
    // The newest is listed first.
    records.back().Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;;;2_10";
    records.front().Result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;;;";
    if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
    Tap("HistoryButton");
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node& free = *Scenes::FindNode("HistoryRow0");
    const Node& paid = *Scenes::FindNode("HistoryRow1");
    ASSERT_NE(free.FindDescendant("Note"), nullptr);
    EXPECT_EQ(free.FindDescendant("Note")->Get<Text>().GetText(), "2-10");
    EXPECT_FLOAT_EQ(free.FindDescendant("Thumbnail")->position.y, GetParam() == GameKind::QuiverCub ? 10 : 0);
    EXPECT_FLOAT_EQ(paid.FindDescendant("Thumbnail")->position.y, 0);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StreakLineHall);
INSTANTIATE_TEST_SUITE_P(Built, StreakLineHall,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::PorpoiseLagoon, GameKind::QuiverCub})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace gh::streak_line
