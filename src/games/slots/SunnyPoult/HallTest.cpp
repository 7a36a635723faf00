#include <set>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/audio/SysAudioHelper.h"
#include "core/text/LocalizationManager.h"
#include "core/ui/Look.h"
#include "engine/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "games/history/GameHistory.h"
#include "games/slots/SunnyPoult/Hall.h"
#include "lobby/HistoryPage.h"
#include "net/SocketController.h"
#include "tests/support/LobbyTest.h"

namespace gh::sunny_poult {
namespace {

class AmberHenHall : public LobbyTest {
protected:
    // Seated first, so that the lobby has its machines: then back to it.
    void OpenHall(int rounds = 0) {
        SignIn();
        Enter("SunnyPoult");
        if (rounds > 0) Play(rounds);
        Tap("ExitButton");
        WaitFor("HallRecordButton");
        Wait(1);
    }

    float XOf(const std::string& node) { return WaitFor(node).WorldPosition().x; }
};

TEST_F(AmberHenHall, ShowsTheSharedJackpotsInItsOwnOrderAsSinglePrecisionFigures) {
    JPInfo& jackpots = Server().jackpots.info;
    jackpots.Super = 20'000'001.37;
    OpenHall();
    Wait(JackpotCounter::RenewTime + 1);
    EXPECT_EQ(TextOf("SuperJackpot"), ScoreText(20'000'002.0)) << "single precision keeps 8 digits or so";
    EXPECT_LT(XOf("SuperJackpot"), XOf("MegaJackpot"));
    EXPECT_LT(XOf("MegaJackpot"), XOf("MinorJackpot"));
    EXPECT_LT(XOf("MinorJackpot"), XOf("MajorJackpot"));
}

TEST_F(AmberHenHall, ACreditAtTheDisplayLimitShowsNineDots) {
    Server().account().balance = 10'000'000;
    OpenHall();
    EXPECT_EQ(TextOf("CreditText"), ".........");
}

TEST_F(AmberHenHall, ItsRecordButtonOpensTheGamesRecordsAndItsSoundButtonMutes) {
    OpenHall(2);
    Tap("HallRecordButton");
    EXPECT_TRUE(HallAudio().IsSoundPlaying(Sound::ButtonClick));
    Tap("HistorySearchButton");
    WaitUntil("the records", [] { return Scenes::Find<GameHistory>(true)->RowCount() == 2; });
    Tap("HistoryCloseButton");
    WaitUntilGone("HistoryCloseButton");

    const bool wasMute = UserInterfaceInfo().IsMute;
    Tap("HallMuteButton");
    EXPECT_NE(UserInterfaceInfo().IsMute, wasMute);
    EXPECT_EQ(GameAudio().Player().IsMute(), !wasMute);
}

// The hall's records write a round's win as they write the other amounts, as a round that won nothing.
TEST_F(AmberHenHall, ItsRecordsWriteAWinAsTheOtherAmounts) {
    OpenHall(2);
    std::vector<UserGameAccountData>& records = Server().account().history[GameKind::SunnyPoult];
    ASSERT_EQ(records.size(), 2U);
    records[0].TotalWin = 12;
    records[1].TotalWin = 0;
    Tap("HallRecordButton");
    Tap("HistorySearchButton");
    WaitUntil("the records", [] { return Scenes::Find<GameHistory>(true)->RowCount() == 2; });
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow1/win")->color);
}

// Closed while a query is out, the hall's records free the search; opened again, the query's clock runs on, and the
// busy tip comes once its five seconds are out.
TEST_F(AmberHenHall, ItsRecordsRunOnAQuerysClockThroughAClosing) {
    OpenHall();
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HallRecordButton");
    Tap("HistorySearchButton");
    Wait(2);
    Tap("HallRecordButton");
    WaitUntilGone("HistoryCloseButton");
    EXPECT_FALSE(HistoryPage::Get().SearchType) << "closing frees the search";
    Wait(4);
    Tap("HallRecordButton");
    Wait(2.5);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(0.7);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)) << "the query's time is out";
}

// The record button stands over the records and closes them as it opened them, with the cancel sound; closed by their
// own button, the records leave it showing them closed too.
TEST_F(AmberHenHall, ItsRecordButtonClosesTheRecordsItOpened) {
    OpenHall();
    const auto lit = [] {
        return Scenes::Find<SunnyPoult_GameHallUIManager>()->HistoryRecord->image->sprite ==
               look::RoundSprite(look::Tone::Gold);
    };
    Tap("HallRecordButton");
    WaitFor("HistoryCloseButton");
    Wait(0.2);
    EXPECT_TRUE(lit()) << "open";
    Tap("HallRecordButton");
    EXPECT_TRUE(HallAudio().IsSoundPlaying(Sound::ButtonCancle));
    WaitUntilGone("HistoryCloseButton");
    Wait(0.2);
    EXPECT_FALSE(lit()) << "closed by the hall's button";

    Tap("HallRecordButton");
    WaitFor("HistoryCloseButton");
    Wait(0.2);
    Tap("HistoryCloseButton");
    WaitUntilGone("HistoryCloseButton");
    Wait(0.2);
    EXPECT_FALSE(lit()) << "closed by the records' own button";
}

// The join keeps the last board, so that the game opens on it, and leaves the level and the bet to the game.
TEST_F(AmberHenHall, TheJoinKeepsTheBoardAndSetsTheLevelsAndJackpots) {
    OpenHall();
    Round().SlotInfo = {{0, 3}, {1, 4}};
    Room().DefaultLevel = 7;
    Round().FreeGameAction = true;
    Tap("Seat_1_1");
    Tap("EnterButton");
    WaitUntil("the join", [] { return MainUser().InGameServer == Place::Seated; });
    EXPECT_EQ(Round().SlotInfo.size(), 2u);
    EXPECT_EQ(Room().LineMaxLimit, 5);
    EXPECT_EQ(Room().LineMinLimit(), 1);
    EXPECT_EQ(Room().DefaultLevel, 7);
    EXPECT_FALSE(Round().FreeGameAction);
    EXPECT_GT(Round().JPGameGrandShow, 0);
}

// A reader of English is greeted with one of the odd greetings, a reader of simplified Chinese with one of the even
// ones, and a reader of any other language, whom the main hall's greeting would reach in English, with none (-1).
class AmberHenGreeting : public AmberHenHall, public testing::WithParamInterface<std::pair<TargetLanguage, int>> {};

TEST_P(AmberHenGreeting, IsInTheReadersLanguageOnly) {
    const auto [language, parity] = GetParam();
    SignIn();
    NumberTheGreetings();
    Localization().SwitchLanguage(language);
    Enter("SunnyPoult");
    Tap("ExitButton");
    WaitFor("HallRecordButton");
    Wait(1);
    std::vector<std::string> texts{MarqueeManager::Instance()->mText->GetText()};
    for (const auto& message : MarqueeManager::Queued()) {
        for (const auto& line : {message.chinese, message.english}) {
            if (line) texts.push_back(line->text);
        }
    }
    std::set<int> parities;
    for (const std::string& text : texts) {
        if (text.starts_with("tip")) parities.insert(std::stoi(text.substr(3)) % 2);
    }
    EXPECT_EQ(parities, parity < 0 ? std::set<int>{} : std::set<int>{parity});
    Localization().SwitchLanguage(TargetLanguage::English);
    MarqueeManager::SetGreetings({});
}

INSTANTIATE_TEST_SUITE_P(Languages, AmberHenGreeting,
                         testing::Values(std::pair{TargetLanguage::Vietnamese, -1},
                                         std::pair{TargetLanguage::Chinese_Simple, 0},
                                         std::pair{TargetLanguage::English, 1}));

TEST_F(AmberHenHall, ALostLinkGoesToTheHallWithoutATip) {
    OpenHall();
    Server().CloseLinks(server::LinkKind::Game);
    WaitUntil("the hall", [] { return Scenes::CurrentName() == kHallScene; });
    Wait(1);
    EXPECT_TRUE(Sys().ShowingTips().empty());
    EXPECT_EQ(MainUser().InGameServer, Place::Hall);
}

}  // namespace
}  // namespace gh::sunny_poult
