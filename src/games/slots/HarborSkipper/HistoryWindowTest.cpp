// The records window as HarborSkipper and LinguineRosso take it from the shared one.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

struct HarborWindow {
    GameKind game;
};

constexpr HarborWindow kWindows[] = {{GameKind::HarborSkipper}, {GameKind::LinguineRosso}};

class HarborHistoryWindow : public GameRecordWindowTest<HarborWindow> {
protected:
    void Search() {
        Tap("HistorySearchButton");
        Wait(0.2);
    }
    static float ListHeight() { return Scenes::FindNode("HistoryList/Content")->size.y; }
};

// Rows stand 125 apart; the round in play holds back the first record of every page, and 55 of its row stays under
// the others.
TEST_P(HarborHistoryWindow, RowsStand125ApartAndAHeldBackRecordLeaves55OfItsRow) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam().game);
    Records(GetParam().game, 60);
    Search();
    ASSERT_EQ(Rows(), 50);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y - Scenes::FindNode("HistoryRow1")->position.y, 125);
    EXPECT_FLOAT_EQ(ListHeight(), 50 * 125);
    UserInterfaceInfo().IsPlaying = true;
    Search();
    ASSERT_EQ(Rows(), 49);
    EXPECT_FLOAT_EQ(ListHeight(), 50 * 125 - 70);
    UserInterfaceInfo().IsPlaying = false;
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

INSTANTIATE_TEST_SUITE_P(Games, HarborHistoryWindow, testing::ValuesIn(HarborHistoryWindow::Built(kWindows)),
                         HarborHistoryWindow::Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(HarborHistoryWindow);

class HarborSkipperHistoryClosing : public HistoryWindowTest {};

TEST_F(HarborSkipperHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("HarborSkipper");
}

}  // namespace
}  // namespace gh
