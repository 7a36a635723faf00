// The records window: rows of 125, the round in play and the marks over and under the list.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::stone_sage {
namespace {

class StoneSageHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::StoneSage}).empty()) GTEST_SKIP() << "StoneSage is not built";
        SignIn();
        Enter("StoneSage");
    }
};

// The list is 125 a row, and the record that the round in play holds back keeps 55 of its row under the others.
TEST_F(StoneSageHistoryWindow, RowsOf125AndTheRecordHeldBackKeeps55) {
    Records(GameKind::StoneSage, 30);
    OpenTheRecords();
    UserInterfaceInfo().IsPlaying = true;
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Scenes::Find<GameHistory>(true)->RowCount(), 29);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryRow0")->position.y, -125 / 2.0f);
    EXPECT_FLOAT_EQ(Scenes::FindNode("HistoryList")->Find<ScrollView>()->content->size.y, 30 * 125.0f - 70);
    UserInterfaceInfo().IsPlaying = false;
}

// A record of a spin and a respin: its detail's arrows stand at both ends, the one that leads nowhere locked, and no
// count between them.
TEST_F(StoneSageHistoryWindow, TheDetailsArrowsLockAtTheEnds) {
    const std::string board = fmt::format("{}", fmt::join(std::vector<std::string>(25, "5"), ","));
    const std::string values = fmt::format("{}", fmt::join(std::vector<std::string>(25, "0"), ","));
    UserGameAccountData& record = Records(GameKind::StoneSage, 1).front();
    record.TotalBet = 5;
    record.Result = fmt::format("{0}!{0};{1}!{1};;;", board, values);
    record.PlayInfo = "0.1;50";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const auto usable = [](std::string_view arrow) {
        const Node* node = Sight::Find(arrow);
        return node == nullptr ? std::optional<bool>() : std::optional(node->Find<Button>()->interactable);
    };
    EXPECT_EQ(usable("HistoryPreviousStep"), false);
    EXPECT_EQ(usable("HistoryNextStep"), true);
    EXPECT_EQ(Sight::Find("HistoryStepText"), nullptr);
    Tap("HistoryNextStep");
    Wait(0.2);
    EXPECT_EQ(usable("HistoryPreviousStep"), true);
    EXPECT_EQ(usable("HistoryNextStep"), false);
}

// A spin and two respins: the boards lie side by side under their step labels, beside the one table. A drag moves them
// and they stay where it leaves them; the arrows go on from the board they last went to, at once. A record of one board
// has no arrows.
TEST_F(StoneSageHistoryWindow, TheBoardsStayWhereADragLeavesThemBesideTheTable) {
    const std::string board = fmt::format("{}", fmt::join(std::vector<std::string>(25, "5"), ","));
    const std::string values = fmt::format("{}", fmt::join(std::vector<std::string>(25, "0"), ","));
    std::vector<UserGameAccountData>& records = Records(GameKind::StoneSage, 2);
    records[0].TotalBet = 5;
    records[0].Result = fmt::format("{0}!{0}!{0};{1}!{1}!{1};1_2_0.1_0.2,;;", board, values);
    records[0].PlayInfo = "0.1;50";
    records[1].TotalBet = 5;
    records[1].Result = fmt::format("{0};{1};1_2_0.1_0.2,;;", board, values);
    records[1].PlayInfo = "0.1;50";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow1");
    Wait(0.2);
    ExpectTheBoardsMoveUnderTheirTitlesBesideAStillTable({"(R-0)", "(R-1)", "(R-2)"}, 200, 0.16f);
    const SnapPager& pager = *Scenes::Find<SnapPager>(true);
    EXPECT_EQ(pager.OnPage(), 0);
    Tap("HistoryNextStep");
    EXPECT_FLOAT_EQ(pager.NormalizedPosition().x, 0.5f);
    Tap("HistoryDetailCloseButton");
    Tap("HistoryRow0");
    Wait(0.2);
    EXPECT_EQ(Sight::Find("HistoryPreviousStep"), nullptr);
    EXPECT_EQ(Sight::Find("HistoryNextStep"), nullptr);
}

TEST_F(StoneSageHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::StoneSage);
}

TEST_F(StoneSageHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::StoneSage);
}

// The marks go by the ends of the scroll: the one under the list however little it scrolls, the one over it only over
// more than three rows; each stays till the list stands between its ends.
TEST_F(StoneSageHistoryWindow, TheMarksGoByTheEndsOfTheScroll) {
    ExpectAShortListShowsItsMarkAtTheBottom(GameKind::StoneSage);
    Tap("HistoryCloseButton");
    ExpectTheMarkOverTheTopNeedsMoreThanThreeRows(GameKind::StoneSage);
    ExpectTheMarksStayTillTheMiddle(GameKind::StoneSage);
}

// The line slots' window: every page holds back the round in play, a busy reply and the page after an empty one are
// handled as the line slots handle them.
TEST_F(StoneSageHistoryWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::StoneSage);
}

TEST_F(StoneSageHistoryWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::StoneSage);
}

TEST_F(StoneSageHistoryWindow, TheNextPageAsksAgainAfterAnEmptyPage) {
    ExpectTheNextPageAsksAgainAfterAnEmptyPage(GameKind::StoneSage);
}

// A page whose only record the round in play holds back leaves the page size of the page drawn before: a size chosen
// while it was asked for makes the next page turn a new search from page 1.
TEST_F(StoneSageHistoryWindow, APageHeldBackWholeKeepsThePageSizeOfThePageBefore) {
    const UserAccountData asked = TurnBackFromAHeldBackPageOfAnotherSize(GameKind::StoneSage);
    EXPECT_EQ(asked.CurrentPage, 1);
    EXPECT_EQ(asked.DataUnitNum, 100);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0") << "a new search";
}

// The period and the page size stay through a closing.
TEST_F(StoneSageHistoryWindow, TheFiltersStayThroughAClosing) {
    OpenTheRecords();
    PickFiltersAndOpenAgain();
    EXPECT_EQ(Scenes::FindNode("HistoryPeriod")->Get<Dropdown>().GetValue(), 2);
    EXPECT_EQ(Scenes::FindNode("HistoryPageSize")->Get<Dropdown>().GetValue(), 1);
}

class StoneSagePlayedHistoryWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        if (BuiltKindsAmong({GameKind::StoneSage}).empty()) GTEST_SKIP() << "StoneSage is not built";
    }
};

TEST_F(StoneSagePlayedHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("StoneSage");
}

}  // namespace
}  // namespace gh::stone_sage
