// The records window of the two games: the round in play, a busy server and the marks over and under the list.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::riches_sage {
namespace {

std::vector<GameKind> Games() {
    return BuiltKindsAmong({GameKind::RichesSage2, GameKind::RichesSage5});
}
std::string Named(const testing::TestParamInfo<GameKind>& info) {
    return std::string(EnumName(info.param));
}

class RichesSageHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }
    static float ListHeight() { return Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y; }
    // A row's height, from the middle of the first, half a row down.
    static float RowHeight() { return -2 * Scenes::FindNode("HistoryRow0")->position.y; }
};

TEST_P(RichesSageHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam());
}

// The record held back leaves but a sliver of its row under the others.
TEST_P(RichesSageHistoryWindow, TheRecordHeldBackLeavesFiveUnitsOfItsRow) {
    Records(GetParam(), 30);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 29);
    EXPECT_NEAR(ListHeight(), 29 * RowHeight() + 5, 0.01);
    UserInterfaceInfo().IsPlaying = false;
}

// A round that won writes its win in the list as the other amounts are written.
TEST_P(RichesSageHistoryWindow, TheListWritesAWinAsTheOtherAmounts) {
    Records(GetParam(), 1).back().TotalWin = 1.5;
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    const Node* win = Sight::Find("HistoryRow0/win");
    const Node* bet = Sight::Find("HistoryRow0/bet");
    ASSERT_TRUE(win && bet);
    EXPECT_EQ(win->color, bet->color);
}

TEST_P(RichesSageHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam());
}

TEST_P(RichesSageHistoryWindow, RowsStand125ApartAndAHeldBackRecordTakes120Off) {
    ExpectRowsStand125ApartAndAHeldBackRecordTakesOff(GetParam(), 120);
}

// The close button empties the list and sets the pages back to 0/0.
TEST_P(RichesSageHistoryWindow, ClosingStartsTheListAgain) {
    Records(GetParam(), 3);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 3);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

TEST_P(RichesSageHistoryWindow, TheResetButtonPutsThePeriodBackAndTheDatesWithIt) {
    OpenTheRecords();
    ExpectTheResetButtonKeepsDatesPickedUnderTodaysPeriod();
}

TEST_P(RichesSageHistoryWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GetParam(), 125);
}

TEST_P(RichesSageHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GetParam());
}

TEST_P(RichesSageHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    ExpectTheFirstOpeningDuringARoundListsItsRecord(GetParam());
}

// After a page whose only record the round in play held back, a page size chosen meanwhile starts the search again.
TEST_P(RichesSageHistoryWindow, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, RichesSageHistoryWindow, testing::ValuesIn(Games()), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RichesSageHistoryWindow);

class RichesSage5HistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::RichesSage5}).empty()) GTEST_SKIP() << "RichesSage5 is not built";
        SignIn();
        Enter("RichesSage5");
    }
};

TEST_F(RichesSage5HistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::RichesSage5);
}

TEST_F(RichesSage5HistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::RichesSage5);
}

TEST_F(RichesSage5HistoryWindow, TheMarksStayTillTheMiddle) {
    ExpectTheMarksStayTillTheMiddle(GameKind::RichesSage5);
}

// After a former list, the mark over the top shows at once over four rows, which the list shows whole, and not over
// three.
TEST_F(RichesSage5HistoryWindow, TheMarkOverTheTopNeedsMoreThanThreeRows) {
    for (const int rows : {3, 4}) {
        Records(GameKind::RichesSage5, rows);
        OpenTheRecords();
        for (int search = 0; search < 2; ++search) {
            Tap("HistorySearchButton");
            Wait(0.2);
        }
        ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), rows);
        EXPECT_EQ(Sight::Find("MoreAbove") != nullptr, rows > 3) << rows << " rows";
        Tap("HistoryCloseButton");
    }
}

}  // namespace
}  // namespace gh::riches_sage
