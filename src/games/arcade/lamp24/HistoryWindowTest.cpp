// The records window of Corvane, MightyNugget and Motrix: the round in play on every page, a busy server, the close
// button and the marks at the ends of the list.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "core/SysManager.h"
#include "devtools/drive/Sight.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/widgets/ScrollView.h"
#include "games/history/GameHistory.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/ClientTest.h"
#include "tests/support/ExpectedErrors.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::lamp24 {
namespace {

class LampHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }

    static GameHistory& Window() { return *Scenes::Find<GameHistory>(true); }
    std::vector<UserGameAccountData>& Records() { return Server().account().history[GetParam()]; }

    // Copies of one played round, numbered from 1 for the newest.
    void Record(int count) {
        Deal("win");
        Play();
        ASSERT_FALSE(Records().empty());
        Records().resize(count, Records().front());
        for (UserGameAccountData& record : Records()) record.SerialNo = std::to_string(count--);
    }
    void Open() {
        if (Sight::Find("HistoryButton") == nullptr) Tap("MenuButton");
        Tap("HistoryButton");
    }
    void TouchAside() {
        Input::InjectPointerDown({8, 8});
        Frame();
        Input::InjectPointerUp({8, 8});
        Frame();
    }
    void Ask(const std::string& button = "HistorySearchButton") {
        Tap(button);
        Wait(0.2);
    }
};

TEST_P(LampHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam());
}

TEST_P(LampHistoryWindow, ABusyReplyWaitsOutTheQuerysTime) {
    ExpectABusyReplyWaitsOutTheClock(GetParam());
}

// Closed while a query is out, the window frees the search, and the query's time stops with it: opened again, the
// window says that the server is busy once the rest of the five seconds has run; its reply draws nothing. A search
// made at once after opening goes out and is drawn.
TEST_P(LampHistoryWindow, AQueryOutAsTheWindowClosesIsToldBusyOnceItsTimeHasRunOpen) {
    // The wait runs into bet times without a stake, on each of which Motrix writes the line "Error".
    std::optional<ExpectedErrors> verdicts;
    if (GetParam() == GameKind::Motrix3D) {
        verdicts.emplace("Error", ExpectedErrors::Match::Whole, ExpectedErrors::Need::Optional);
    }
    Record(3);
    Open();
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask();
    Wait(1.8);
    Tap("HistoryCloseButton");
    Wait(10);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Open();
    Wait(2.7);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(0.5);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    EXPECT_EQ(Window().RowCount(), 0);
    TouchAside();

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask();
    Tap("HistoryCloseButton");
    Open();
    Ask();
    EXPECT_EQ(Window().RowCount(), 3) << "the search was free";
    Wait(6);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
}

TEST_P(LampHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam());
}

TEST_P(LampHistoryWindow, TheMarksShowTheEndReachedAfterAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam());
}

// The close button starts the list again: closed and opened, the window has no rows and its pages read 0/0, and the
// period, the page size and the dates are back at their first choices, as each opening and closing puts them.
TEST_P(LampHistoryWindow, TheCloseButtonStartsTheListAgain) {
    HistoryWindowTest::Records(GetParam(), 60);
    Open();
    Tap("HistoryPeriod");
    Tap("Option2");
    Tap("HistoryPageSize");
    Tap("Option1");
    Ask();
    ASSERT_EQ(Window().RowCount(), 60);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");
    Tap("HistoryCloseButton");
    Open();
    EXPECT_EQ(Window().RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(TextOf("HistoryStartDate"), Time::Date().Format("yyyy/MM/dd"));
}

// The rows stand 70 apart in a content 20 taller than they are, the round in play holding one back.
TEST_P(LampHistoryWindow, TheRowsStandSeventyApartInAContentTwentyTaller) {
    ExpectRowsApartInAContentTallerBy(GetParam(), 70, 20);
}

// A period without rounds is page 0 of the one page the server counts: the next-page arrow asks for page 1 again and
// the previous-page arrow does nothing.
TEST_P(LampHistoryWindow, TheNextPageOfAnEmptyListAsksForPageOne) {
    Records().clear();
    const auto queries = [this] { return Server().Requests(OperationCode::GetUserAccountData); };
    Open();
    Ask();
    ASSERT_EQ(TextOf("HistoryPageText"), "0/0");
    const std::size_t asked = queries().size();
    Ask("HistoryPreviousButton");
    EXPECT_EQ(queries().size(), asked);
    Ask("HistoryNextButton");
    ASSERT_EQ(queries().size(), asked + 1);
    EXPECT_EQ(queries().back().useraccountdata->CurrentPage, 1);
}

// A page that the round in play leaves without a row keeps the size the pages turn at: the page size changed while it
// was asked for, a page turn searches again from page 1, the list starting again at 0/0.
TEST_P(LampHistoryWindow, APageLeftWithoutARowKeepsTheSizeThePagesTurnAt) {
    HistoryWindowTest::Records(GetParam(), 51);
    const auto asked = [this] { return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata; };
    Open();
    Ask();
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");
    UserInterfaceInfo().IsPlaying = true;
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask("HistoryNextButton");
    const UserAccountData second = asked();
    ASSERT_EQ(second.CurrentPage, 2);
    Tap("HistoryPageSize");
    Tap("Option1");
    SocketController::GetUserAccount(MainUser().UniquelID, second.StartTime, second.EndTime, 2, 50);
    Wait(0.2);
    ASSERT_EQ(Window().RowCount(), 0) << "its only record is the round in play";
    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Ask("HistoryPreviousButton");
    EXPECT_EQ(asked().CurrentPage, 1);
    EXPECT_EQ(asked().DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0") << "a new search";
    UserInterfaceInfo().IsPlaying = false;
}

INSTANTIATE_TEST_SUITE_P(Lamps, LampHistoryWindow,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LampHistoryWindow);

// MightyNugget's and Motrix's window has a button that Corvane's lacks.
class LampHistoryResetButton : public LampHistoryWindow {};

// The button beside the search puts the period and the page size back to their first choices: a search then asks for
// today's records, 50 a page.
TEST_P(LampHistoryResetButton, PutsThePeriodAndThePageSizeBack) {
    HistoryWindowTest::Records(GetParam(), 60);
    Open();
    Tap("HistoryPeriod");
    Tap("Option4");
    Tap("HistoryPageSize");
    Tap("Option1");
    Tap("HistoryResetButton");
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 0);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 0);
    Ask();
    const UserAccountData asked = *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata;
    EXPECT_EQ(asked.StartTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.EndTime, Time::Date().Format("yyyy/MM/dd"));
    EXPECT_EQ(asked.DataUnitNum, 50);
}

// Dates picked under today's period stay through the reset; a period that goes back to today takes them with it.
TEST_P(LampHistoryResetButton, KeepsDatesPickedUnderTodaysPeriod) {
    Open();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

INSTANTIATE_TEST_SUITE_P(Lamps, LampHistoryResetButton,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::MightyNugget, GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LampHistoryResetButton);

// The lamp games' marks wait for the records that the window holds as a search starts: those of a reply that came
// while it was closed count too.
class LampHistoryFormerReply : public LampHistoryWindow {};

TEST_P(LampHistoryFormerReply, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Lamps, LampHistoryFormerReply,
                         testing::ValuesIn(BuiltKindsAmong({GameKind::Corvane, GameKind::MightyNugget,
                                                            GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LampHistoryFormerReply);

// Motrix's mark over the list shows at its top only over more than four rows; a search after a list of records
// shows it at once, the list opening at its top, and the mark under it waits for the end to be scrolled to.
class LampHistoryTopMark : public LampHistoryWindow {};

TEST_P(LampHistoryTopMark, ShowsOnlyOverMoreThanFourRows) {
    for (const int rows : {4, 5}) {
        HistoryWindowTest::Records(GetParam(), rows);
        Open();
        Ask();
        Ask();
        ASSERT_EQ(Window().RowCount(), rows);
        EXPECT_EQ(Sight::Find("MoreAbove") != nullptr, rows > 4) << rows << " rows";
        EXPECT_EQ(Sight::Find("MoreBelow"), nullptr) << rows << " rows";
        Tap("HistoryCloseButton");
    }
}

INSTANTIATE_TEST_SUITE_P(Lamps, LampHistoryTopMark, testing::ValuesIn(BuiltKindsAmong({GameKind::Motrix3D})),
                         [](const auto& info) { return std::string(EnumName(info.param)); });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LampHistoryTopMark);

}  // namespace
}  // namespace gh::lamp24
