// The machine halls as a player reaches them, with the game's own pictures at hand.
#include <algorithm>

#include "core/SceneNames.h"
#include "core/notices/Marquees.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/DatePicker.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "slot/Utilities.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

using MachineHallTest = ClientTest;

TEST_F(MachineHallTest, RoadRushsMachinesShowTheGamesOwnSeatPictures) {
    if (!Server().Describe(GameKind::RoadRush)) GTEST_SKIP() << "needs RoadRush";
    SignIn();
    Server().Rooms(GameKind::RoadRush)[1]->SeatBot("Quick", 1, 0);
    Server().Rooms(GameKind::RoadRush)[2]->SeatBot("Mei", 1, 1);
    Enter("RoadRush");
    Tap("ExitButton");
    EXPECT_EQ(WaitFor("Seat_4_1").Get<Image>().sprite.size, FindSprite("GameImage3011").size);
    EXPECT_EQ(WaitFor("Player_2_1").Get<Image>().sprite.size, FindSprite("GameImage3012").size);
    EXPECT_NE(FindSprite("GameImage3011").size, FindSprite("Lobby_Stool").size);
}

// RoadRush's, VastAzure's and LotusLad's halls: a tip as they open, and a records window that sounds.
class MachineHallOfThree : public ClientTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        std::vector<std::pair<std::string, SystemTextColor>> greetings;
        for (int index = 0; index < 18; ++index) {
            greetings.emplace_back(fmt::format("tip{}", index), SystemTextColor::None);
        }
        MarqueeManager::SetGreetings(std::move(greetings));
        Players().AnnoInfo.BigWinMarqueeFg = true;
    }
    void TearDown() override {
        Localization().SwitchLanguage(TargetLanguage::English);
        MarqueeManager::SetGreetings({});
        ClientTest::TearDown();
    }
    static bool QueuesATip() {
        return std::ranges::any_of(MarqueeManager::Queued(), [](const MessageStrip::Message& message) {
            return (message.english && message.english->text.starts_with("tip")) ||
                   (message.chinese && message.chinese->text.starts_with("tip"));
        });
    }
    static std::string Strip() { return MarqueeManager::Instance()->mText->GetText(); }
    void OpenLobby() {
        Tap("Category_Slots");
        WaitUntil("the machine lobby", [&] {
            if (Sight::Find("Seat_*") != nullptr) return true;
            TryTap("Game_" + std::string(EnumName(GetParam())));
            Wait(0.5);
            return false;
        });
    }
};

// The tip is a greeting in the reader's language, Chinese at even entries and English at odd ones, shown on the strip;
// a reader of any other language has none.
TEST_P(MachineHallOfThree, GreetsInChineseOrEnglishOnlyAndShowsIt) {
    Localization().SwitchLanguage(TargetLanguage::Vietnamese);
    OpenLobby();
    Wait(1);
    const Slot_GameHallManager* hall = Scenes::Find<Slot_GameHallManager>();
    ASSERT_NE(hall, nullptr);
    ASSERT_TRUE(hall->tip) << "the hall's own greeting, in English whatever the language";
    EXPECT_FALSE(QueuesATip());
    EXPECT_FALSE(Strip().starts_with("tip"));

    for (const auto [language, parity] : {std::pair{TargetLanguage::English, 1}, {TargetLanguage::Chinese_Simple, 0}}) {
        Localization().SwitchLanguage(language);
        hall->tip();
        WaitUntil("the tip on the strip", [&] { return Strip().starts_with("tip"); });
        EXPECT_EQ(std::stoi(Strip().substr(3)) % 2, parity) << Strip();
        WaitUntil("the strip to clear", [&] { return !QueuesATip() && Strip().empty(); });
    }
}

TEST_P(MachineHallOfThree, TheRecordsWindowOpensWithAClickAndClosesWithACancel) {
    OpenLobby();
    SoundPlays plays;
    Tap("RecordButton");
    WaitFor("HistoryCloseButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    Tap("HistoryCloseButton");
    WaitUntilGone("HistoryCloseButton");
    EXPECT_EQ(plays.Of(Sound::ButtonClick), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 1);
}

// RoadRush's hall opens and closes its records window on today's dates, and keeps the period; the other two keep
// the dates the player chose.
TEST_P(MachineHallOfThree, TheRecordsWindowOfRoadRushsHallComesBackOnTodaysDates) {
    OpenLobby();
    Tap("RecordButton");
    WaitFor("HistoryPeriod").Get<Dropdown>().SetValue(3);
    const std::string today = WaitFor("HistoryEndDate").Get<DatePicker>().DateText();
    const std::string chosen = WaitFor("HistoryStartDate").Get<DatePicker>().DateText();
    ASSERT_NE(chosen, today);
    Tap("HistoryCloseButton");
    WaitUntilGone("HistoryCloseButton");
    Tap("RecordButton");
    const bool resets = GetParam() == GameKind::RoadRush;
    EXPECT_EQ(WaitFor("HistoryStartDate").Get<DatePicker>().DateText(), resets ? today : chosen);
    EXPECT_EQ(WaitFor("HistoryEndDate").Get<DatePicker>().DateText(), today);
    EXPECT_EQ(WaitFor("HistoryPeriod").Get<Dropdown>().GetValue(), 3);
}

// The records button and the sound button light as they are tapped, and a tenth of a second later show whether the
// window is open and whether the sound is off.
TEST_P(MachineHallOfThree, TheRecordsAndSoundButtonsLightAsTheyAreTapped) {
    UserInterfaceInfo().IsMute = false;
    OpenLobby();
    const auto lit = [](const char* button, const auto& sprite) {
        return Sight::Find(button)->Get<Image>().sprite == sprite;
    };
    const auto litPill = look::PillSprite(look::Tone::Gold);
    const auto litRound = look::RoundSprite(look::Tone::Gold);
    EXPECT_FALSE(lit("RecordButton", litPill));
    Tap("RecordButton");
    Wait(0.2);
    EXPECT_TRUE(lit("RecordButton", litPill)) << "the window is open";
    Tap("HistoryCloseButton");
    EXPECT_TRUE(lit("RecordButton", litPill)) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit("RecordButton", litPill));

    ASSERT_NE(Sight::Find("HallMuteButton"), nullptr);
    EXPECT_FALSE(lit("HallMuteButton", litRound));
    Tap("HallMuteButton");
    EXPECT_TRUE(UserInterfaceInfo().IsMute);
    Wait(0.2);
    EXPECT_TRUE(lit("HallMuteButton", litRound)) << "muted";
    Tap("HallMuteButton");
    EXPECT_FALSE(UserInterfaceInfo().IsMute);
    EXPECT_TRUE(lit("HallMuteButton", litRound)) << "lit as it was tapped";
    Wait(0.2);
    EXPECT_FALSE(lit("HallMuteButton", litRound));
}

// The exit back to the main hall is heard by the hall's exit sound alone: no page of the player's is put away with a
// cancel click on the way.
TEST_P(MachineHallOfThree, TheExitIsHeardByItsOwnSoundAlone) {
    OpenLobby();
    Wait(1);  // the tool plane has set itself up
    const SoundPlays plays;
    Tap("LobbyExitButton");
    WaitUntil("the hall", [] { return Scenes::CurrentName() == kHallScene; });
    EXPECT_EQ(plays.Of(Sound::Lobby_Exit), 1);
    EXPECT_EQ(plays.Of(Sound::ButtonCancle), 0);
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

INSTANTIATE_TEST_SUITE_P(Games, MachineHallOfThree,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::RoadRush, GameKind::VastAzure,
                                                            GameKind::LotusLadRisen})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MachineHallOfThree);

}  // namespace
}  // namespace gh
