// The records window as HarborSkipper, LinguineRosso and JaguarNight take it from the shared one.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct HarborWindow {
    GameKind game;
};

constexpr HarborWindow kWindows[] = {{GameKind::HarborSkipper}, {GameKind::LinguineRosso}, {GameKind::JaguarNight}};

class HarborHistoryWindow : public GameRecordWindowTest<HarborWindow> {
protected:
    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
};

TEST_P(HarborHistoryWindow, RowsStand125ApartAndAHeldBackRecordLeaves55OfItsRow) {
    ExpectRowsStand125ApartAndAHeldBackRecordLeaves55(GetParam().game);
}

TEST_P(HarborHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam().game, 125);
}

TEST_P(HarborHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GetParam().game);
}

TEST_P(HarborHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam().game);
}

// A busy reply frees the search, but its clock only pauses while the window is closed: opened again, the busy tip
// comes as the query's five seconds are out.
TEST_P(HarborHistoryWindow, ABusyReplysClockRunsOnThroughTheClosing) {
    Records(GetParam().game, 3);
    Server().Fail(OperationCode::GetUserAccountData, {.times = 1});
    OpenTheRecords();
    Search();
    ASSERT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy));
    Tap(Vec2{0, 0});
    Wait(1.8);
    Tap("HistoryCloseButton");
    Wait(6);
    OpenTheRecords();
    Wait(2.5);
    EXPECT_THAT(Sys().ShowingTips(), testing::Not(testing::Contains(ErrorMessage::ServerBusy)));
    Wait(0.7);
    EXPECT_THAT(Sys().ShowingTips(), testing::Contains(ErrorMessage::ServerBusy)) << "the query's time is out";
}

// A period without rounds is page 0 of the pages the server counts: the next-page arrow asks for page 1 again. A page
// whose only record the round in play holds back leaves the page size of the page drawn before, so that one chosen
// meanwhile makes the next turn a new search.
TEST_P(HarborHistoryWindow, PagesTurnOnFromAnEmptyPageAndAtTheSizeDrawn) {
    std::vector<UserGameAccountData>& records = Records(GetParam().game, 51);
    const std::vector<UserGameAccountData> kept = std::exchange(records, {});
    const auto asked = [this] { return *Server().Requests(OperationCode::GetUserAccountData).back().useraccountdata; };
    OpenTheRecords();
    Search();
    ASSERT_EQ(TextOf("HistoryPageText"), "0/0");
    records = kept;
    Tap("HistoryNextButton");
    Wait(0.2);
    EXPECT_EQ(asked().CurrentPage, 1);
    ASSERT_EQ(TextOf("HistoryPageText"), "1/2");

    Server().Fail(OperationCode::GetUserAccountData, {.kind = server::Failure::Silence, .times = 1});
    Tap("HistoryNextButton");
    Wait(0.2);
    Tap("HistoryPageSize");
    Tap("Option1");
    UserInterfaceInfo().IsPlaying = true;
    const UserAccountData second = asked();
    SocketController::GetUserAccount(MainUser().UniquelID, second.StartTime, second.EndTime, 2, second.DataUnitNum);
    Wait(0.2);
    UserInterfaceInfo().IsPlaying = false;
    ASSERT_EQ(Rows(), 0);
    Tap("HistoryPreviousButton");
    Wait(0.2);
    EXPECT_EQ(asked().CurrentPage, 1);
    EXPECT_EQ(asked().DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1") << "a new search";
}

TEST_P(HarborHistoryWindow, AWinIsWrittenAsTheOtherAmounts) {
    Records(GetParam().game, 1).front().TotalWin = 12;
    OpenTheRecords();
    Search();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
}

INSTANTIATE_TEST_SUITE_P(Games, HarborHistoryWindow, testing::ValuesIn(HarborHistoryWindow::Built(kWindows)),
                         HarborHistoryWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HarborHistoryWindow);

// The five windows of this design, ThornChampionZ's and MightyJoker's too: the close button starts the list again,
// and each opening and closing puts the dates back to today and the period and the page size to their first choices.
constexpr HarborWindow kWindowsOfTheDesign[] = {{GameKind::HarborSkipper},
                                                {GameKind::LinguineRosso},
                                                {GameKind::JaguarNight},
                                                {GameKind::ThornChampionZ},
                                                {GameKind::MightyJoker}};

class LineSlotHistoryClosing : public GameRecordWindowTest<HarborWindow> {};

TEST_P(LineSlotHistoryClosing, StartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GetParam().game);
}

INSTANTIATE_TEST_SUITE_P(Games, LineSlotHistoryClosing,
                         testing::ValuesIn(LineSlotHistoryClosing::Built(kWindowsOfTheDesign)),
                         LineSlotHistoryClosing::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LineSlotHistoryClosing);

class HarborSkipperHistoryClosing : public HistoryWindowTest {};

TEST_F(HarborSkipperHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("HarborSkipper");
}

}  // namespace
}  // namespace gh
