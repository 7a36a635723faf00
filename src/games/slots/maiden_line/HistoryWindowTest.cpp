// The records window of the two games: closing starts the list again, the round in play, a busy server, and the marks
// that wait for a former list; the rows' height and page size are tried with the other line slots' windows.
#include <gmock/gmock.h>

#include "core/Stores.h"
#include "tests/support/BuiltKinds.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::maiden_line {
namespace {

std::vector<GameKind> Games() {
    return BuiltKindsAmong({GameKind::CrimsonMaiden, GameKind::MoonlitSpecter});
}
std::string Named(const testing::TestParamInfo<GameKind>& info) {
    return std::string(EnumName(info.param));
}

class MaidenHistoryWindow : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {
protected:
    void SetUp() override {
        SignIn();
        Enter(std::string(EnumName(GetParam())));
    }
    static int Rows() { return Scenes::Find<GameHistory>(true)->RowCount(); }
};

// The close button empties the list and sets the pages back to 0/0; a round's win is written as the other amounts.
TEST_P(MaidenHistoryWindow, ClosingStartsTheListAgain) {
    Deal("win");
    Play();
    ASSERT_GT(Server().account().lastWin, 0);
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(TextOf("HistoryPageText"), "1/1");
    EXPECT_EQ(WaitFor("HistoryRow0/win").color, WaitFor("HistoryRow0/bet").color);
    Tap("HistoryCloseButton");
    OpenTheRecords();
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(TextOf("HistoryPageText"), "0/0");
}

// In the detail a wild's award writes its odds in the wild's own column, its odds column left empty; an award that
// lacks its odds keeps its row unfilled.
TEST_P(MaidenHistoryWindow, AWildsOddsStandInItsOwnColumn) {
    UserGameAccountData& record = Records(GetParam(), 1).front();
    record.Result = "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4;3_52_0_50_25,7_84_1_2_1,3_52_0__25,;";
    record.PlayInfo = "0.5;10";
    OpenTheRecords();
    Tap("HistorySearchButton");
    Wait(0.2);
    Tap("HistoryRow0");
    Wait(0.2);
    const auto text = [](std::string_view line, std::string_view cell) -> std::optional<std::string> {
        const Node* node = Scenes::FindNode(line)->FindDescendant(cell);
        if (node == nullptr) return std::nullopt;
        return node->Get<Text>().GetText();
    };
    EXPECT_EQ(text("HistoryLine0", "Odds"), "50");
    EXPECT_EQ(text("HistoryLine0", "BadgeOdds"), std::nullopt);
    EXPECT_EQ(text("HistoryLine1", "Odds"), "");
    EXPECT_EQ(text("HistoryLine1", "BadgeOdds"), "2");
    EXPECT_EQ(text("HistoryLine2", "Odds"), std::nullopt) << "unfilled";
    EXPECT_EQ(text("HistoryLine2", "Bet"), std::nullopt) << "unfilled";
}

// A free game's note lifts the row's small board by 10, which keeps its place across and its size.
TEST_P(MaidenHistoryWindow, ARowsNoteLiftsItsBoardWithoutMovingItAside) {
    ExpectANoteLiftsTheRowsBoardInPlace(GetParam(), "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4;;_3_10",
                                        "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4;;1_3_10");
}

TEST_P(MaidenHistoryWindow, TheRoundInPlayHoldsBackTheFirstRecordOfEachPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GetParam());
}

// Opened for the first time during a round, the window lists that round's record; the next round's is held back.
TEST_P(MaidenHistoryWindow, TheFirstOpeningDuringARoundListsItsRecord) {
    const auto rowsFound = [this] {
        OpenTheRecords();
        Tap("HistorySearchButton");
        Wait(0.2);
        const int rows = Rows();
        Tap("HistoryCloseButton");
        return rows;
    };
    Records(GetParam(), 3);
    UserInterfaceInfo().IsPlaying = true;
    EXPECT_EQ(rowsFound(), 3);
    EXPECT_EQ(rowsFound(), 3) << "the same round";
    UserInterfaceInfo().IsPlaying = false;
    Frame();
    UserInterfaceInfo().IsPlaying = true;
    EXPECT_EQ(rowsFound(), 2) << "the next round";
    UserInterfaceInfo().IsPlaying = false;
}

TEST_P(MaidenHistoryWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GetParam());
}

// The former list is the last reply stored, drawn or not.
TEST_P(MaidenHistoryWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GetParam());
}

TEST_P(MaidenHistoryWindow, ABusyReplyIsToldAgainWhenTheQuerysTimeIsOut) {
    ExpectABusyReplyWaitsOutTheClock(GetParam());
}

// A page whose only record the round in play holds back is not drawn: the size the pages turn at stays the one the
// page before was drawn at, so a page size chosen meanwhile makes the next turn start the search again.
TEST_P(MaidenHistoryWindow, APageLeftWithoutARowKeepsTheSizeLastDrawn) {
    ExpectAPageLeftWithoutARowKeepsTheSizeLastDrawn(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Games, MaidenHistoryWindow, testing::ValuesIn(Games()), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MaidenHistoryWindow);

class MaidenHistoryClosing : public HistoryWindowTest, public testing::WithParamInterface<GameKind> {};

TEST_P(MaidenHistoryClosing, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy(std::string(EnumName(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Games, MaidenHistoryClosing, testing::ValuesIn(Games()), Named);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MaidenHistoryClosing);

}  // namespace
}  // namespace gh::maiden_line
