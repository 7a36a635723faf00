// DuchessBloom's records window as its players open it: the detail writes nothing of its record over its pages, the
// list's row gives its number and time; the list itself is the line slots' one.
#include "tests/support/HistoryWindowTest.h"

namespace gh {
namespace {

class DuchessBloomRecords : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("DuchessBloom");
    }
};

TEST_F(DuchessBloomRecords, TheDetailNamesNoRecord) {
    Records(GameKind::DuchessBloom, 1).front().Result = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6!1,1,1,1,1,1,1,1,1,1,1,1,1,1,1!;";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    EXPECT_EQ(TextOf("HistoryDetail/Subtitle"), "");
}

// A round that won has its win written as the other amounts.
TEST_F(DuchessBloomRecords, AWinIsWrittenAsTheOtherAmounts) {
    Records(GameKind::DuchessBloom, 1).front().TotalWin = 12;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    EXPECT_EQ(Scenes::FindNode("HistoryRow0/win")->color, Scenes::FindNode("HistoryRow0/start")->color);
}

// The close button empties the list and sets the pages back to 0/0.
TEST_F(DuchessBloomRecords, ClosingStartsTheListAgain) {
    Records(GameKind::DuchessBloom, 1);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 1);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

TEST_F(DuchessBloomRecords, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::DuchessBloom);
}

TEST_F(DuchessBloomRecords, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::DuchessBloom);
}

// The former list that the marks wait for is the last reply stored, drawn or not.
TEST_F(DuchessBloomRecords, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::DuchessBloom);
}

// The mark of the end reached stays as the list is scrolled to the other end; both go only between the ends.
TEST_F(DuchessBloomRecords, TheMarksStayTillTheMiddle) {
    ExpectTheMarksStayTillTheMiddle(GameKind::DuchessBloom);
}

// A busy reply frees the search, but its query's five seconds stop with the window and run on once it is open again.
TEST_F(DuchessBloomRecords, ABusyReplysClockRunsOnThroughAClosing) {
    ExpectABusyReplysClockRunsOnThroughAClosing(GameKind::DuchessBloom);
}

}  // namespace
}  // namespace gh
