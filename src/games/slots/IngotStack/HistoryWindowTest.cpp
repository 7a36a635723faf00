// The records window: the round in play keeps its row's room, a busy server, closing, and the marks that wait for a
// former list.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::ingot_stack {
namespace {

class IngotStackHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::IngotStack}).empty()) GTEST_SKIP() << "IngotStack is not built";
        SignIn();
        Enter("IngotStack");
    }
    static float ListHeight() { return Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y; }
};

TEST_F(IngotStackHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::IngotStack);
}

// The record held back has no row, but the list is as long as the page: its row's room stays under the others.
TEST_F(IngotStackHistoryWindow, TheRecordHeldBackKeepsItsRowsRoom) {
    Records(GameKind::IngotStack, 30);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 29);
    EXPECT_NEAR(ListHeight(), 30 * 125, 0.01);
    UserInterfaceInfo().IsPlaying = false;
}

TEST_F(IngotStackHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::IngotStack);
}

TEST_F(IngotStackHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::IngotStack);
}

// The detail keeps the three tables side by side, the spin's, the respin's and the gold board's, and shows over them
// the boards that the record used: a record of the gold board has the spin's board and the gold board's on one page,
// with the three arrows, one before each, the respin's missing board or not; a record of the spin alone has its one
// board and no arrow.
TEST_F(IngotStackHistoryWindow, TheDetailShowsEveryBoardOfTheRecordOverThreeTables) {
    Deal("gold-whole");
    Play();
    Deal("lose");
    Play();
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 2);
    const auto shows = [](const char* node) { return Sight::Find(node) != nullptr; };
    Tap("HistoryRow1");
    Wait(0.5);
    for (const char* node : {"HistoryBoard0", "HistoryBoard2", "HistoryBoardArrow0", "HistoryBoardArrow1",
                             "HistoryBoardArrow2", "HistoryTable0", "HistoryTable1", "HistoryTable2"}) {
        EXPECT_TRUE(shows(node)) << node;
    }
    EXPECT_FALSE(shows("HistoryBoard1")) << "no respin";
    EXPECT_FALSE(shows("HistoryNextStep")) << "nothing to turn";
    EXPECT_LT(Sight::Find("HistoryBoard0")->WorldRect().min.x, Sight::Find("HistoryBoard2")->WorldRect().min.x);
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    Wait(0.5);
    for (const char* node : {"HistoryBoard0", "HistoryTable0", "HistoryTable1", "HistoryTable2"}) {
        EXPECT_TRUE(shows(node)) << node;
    }
    for (const char* node :
         {"HistoryBoard1", "HistoryBoard2", "HistoryBoardArrow0", "HistoryBoardArrow1", "HistoryBoardArrow2"}) {
        EXPECT_FALSE(shows(node)) << node;
    }
}

// A gold board's award names its area and "  Frame" on one line.
TEST_F(IngotStackHistoryWindow, AGoldBoardsAreaIsNamedOnOneLine) {
    Deal("gold-part");
    Play();
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.5);
    const Text* named = nullptr;
    for (const Text* text : Scenes::FindNode("HistoryTable2")->FindAllInChildren<Text>()) {
        if (text->GetText().ends_with("  Frame")) named = text;
    }
    ASSERT_NE(named, nullptr);
    ASSERT_GT(named->PreferredWidth(), named->GetNode().size.x) << "it would not stand on one line at its full size";
    EXPECT_FALSE(named->style.wrap) << "it is drawn smaller, not broken";
}

// A button beside the search puts the period and the page size back to their first choices.
TEST_F(IngotStackHistoryWindow, TheResetButtonPutsTheFiltersBack) {
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

TEST_F(IngotStackHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GameKind::IngotStack);
}

// The mark of the end reached stays as the list is scrolled to the other end; both go only between the ends.
TEST_F(IngotStackHistoryWindow, TheMarksStayTillTheMiddle) {
    ExpectTheMarksStayTillTheMiddle(GameKind::IngotStack);
}

TEST_F(IngotStackHistoryWindow, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::IngotStack);
}

// The former list that the marks wait for is the last reply stored, drawn or not.
TEST_F(IngotStackHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::IngotStack);
}

// After a page whose only record the round in play held back, a page size chosen meanwhile starts the search again.
TEST_F(IngotStackHistoryWindow, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GameKind::IngotStack);
}

TEST_F(IngotStackHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::IngotStack);
}

class IngotStackHistoryClosing : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::IngotStack}).empty()) GTEST_SKIP() << "IngotStack is not built";
    }
};

TEST_F(IngotStackHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("IngotStack");
}

}  // namespace
}  // namespace gh::ingot_stack
