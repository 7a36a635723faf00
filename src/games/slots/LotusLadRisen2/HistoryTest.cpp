#include <gtest/gtest.h>

#include "core/Stores.h"
#include "games/slots/LotusLadRisen2/History.h"

namespace gh::lotus_lad_risen2 {
namespace {

HistoryRow Row(const std::string& result, double totalBet = 15) {
    HistoryRow row;
    row.result = result;
    row.totalBet = totalBet;
    row.bet = "1";
    return row;
}

// Codes 1 to 8 are the ordinary symbols backwards; 9, 11 and 12 draw the wild, 10 the second wild, 13 the scatter.
const std::string kCells = "1,8,12,13,10,2,3,4,5,6,7,9,11,1,2";

TEST(LotusLadRisen2History, CellsAndWinsReadThroughTheCodes) {
    const HistoryRound round = ReadRecord(Row(kCells + ";3_0_2_10_25.5,16_84_0_50_100,;"));
    const std::vector<HistoryCell>& cells = round.steps[0].board.cells;
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells[0].sprite, "Symbol8");
    EXPECT_EQ(cells[1].sprite, "Symbol1");
    EXPECT_EQ(cells[2].sprite, "Symbol9");
    EXPECT_EQ(cells[3].sprite, "Symbol11");
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 2u);
    // The multiplier is written apart, under the odds.
    EXPECT_EQ(std::tuple(lines[0].odds, lines[0].oddsTimes, lines[0].oddsTimesUnder), std::tuple("10", "x2", true));
    EXPECT_EQ(lines[0].win, 25.5);
    EXPECT_EQ(lines[0].bet, 1);
    EXPECT_EQ(std::tuple(lines[1].icon, lines[1].iconFrame), std::tuple("Symbol1", "AllOfKindFrame"));
    EXPECT_EQ(lines[0].iconFrame, "") << "a line has no frame";
    EXPECT_EQ(lines[1].odds, "50");
    EXPECT_EQ(lines[1].oddsTimes, "") << "a multiplier of 0 is none";
    EXPECT_FALSE(lines[1].bet);
    EXPECT_TRUE(lines[1].label.IsEmpty()) << "a win without a line shows its symbol alone";

    // Any multiplier but "0" is written, 1 too.
    EXPECT_EQ(ReadRecord(Row(kCells + ";3_0_1_10_10,;")).steps[0].lines.at(0).oddsTimes, "x1");
}

// The detail's rows stand 112 high, and its table runs on 336 below a row for every entry of the field, the empty
// one after the last comma too; an empty field has the room alone.
TEST(LotusLadRisen2History, TheTableRunsOnBelowItsRows) {
    struct Case {
        std::string wins;
        float length;
    };
    for (const auto& [wins, length] : {Case{"3_0_2_10_25.5,16_84_0_50_100,", 3 * 112 + 336}, Case{"", 336}}) {
        const HistoryRound round = ReadRecord(Row(kCells + ";" + wins + ";"));
        const HistoryStep& step = round.steps.at(0);
        EXPECT_EQ(step.lineHeight, 112) << wins;
        EXPECT_EQ(step.tableLength, length) << wins;
    }
}

// Code 0 leaves its cell empty; an entry without its line, odds or win gets a blank row, and the entries after it
// are read on.
TEST(LotusLadRisen2History, AnEmptyCodeAndAnUnfilledEntryShowBlank) {
    const HistoryRound round = ReadRecord(Row("0," + kCells.substr(2) + ";3_0_0_10_10,4_0_0__,5_0_0_2_4,;"));
    EXPECT_EQ(round.steps[0].board.cells.at(0).sprite, "");
    EXPECT_EQ(round.steps[0].board.cells.at(1).sprite, "Symbol1");
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].win, 10);
    EXPECT_TRUE(lines[1].blank) << "its row is left unfilled, not written with dashes";
    EXPECT_FALSE(lines[1].win);
    EXPECT_EQ(lines[2].win, 4);
}

// The row takes the free game's background while the marker's last value is 1 or more; the detail only for a free
// game (kind 1) or a bought one (kind 2) whose last value is not 0.
TEST(LotusLadRisen2History, TheBackgroundsFollowTheKindOfRound) {
    struct Case {
        std::string marker, note;
        bool row, detail;
    };
    for (const Case& test : {Case{"", "", false, false}, Case{"1_3_10", "(3-10)", true, true},
                             Case{"1_0_0", "(0-0)", false, false}, Case{"2_8_1", "(8-1)", true, true},
                             Case{"3_4_2", "(4-2)", true, false}, Case{"1_3_-1", "(3--1)", false, true}}) {
        const HistoryRound round = ReadRecord(Row(kCells + ";;" + test.marker));
        EXPECT_EQ(round.note, test.note) << test.marker;
        EXPECT_EQ(round.free, test.row) << test.marker;
        EXPECT_EQ(round.steps[0].free, test.detail) << test.marker;
        // With a note the list's board rises by 12 over it.
        EXPECT_EQ(round.listInset, test.note.empty() ? 0 : 12) << test.marker;
    }
}

// A bought game's total shows the bet it was played at, and a round that won nothing has no total.
TEST(LotusLadRisen2History, ABoughtGamesTotalShowsItsBetOverTheMultiple) {
    const int kept = std::exchange(Room().IndepGameBetMulti, 50);
    const HistoryRound bought = ReadRecord(Row(kCells + ";3_0_0_10_10,;2_8_1", 500));
    ASSERT_TRUE(bought.steps[0].total);
    EXPECT_EQ(bought.steps[0].total->bet, 10);
    EXPECT_EQ(bought.steps[0].total->win, 10);
    EXPECT_TRUE(bought.marks.empty()) << "the list's row has no mark";
    EXPECT_EQ(bought.detailMarks.size(), 1u);
    EXPECT_FALSE(ReadRecord(Row(kCells + ";;2_8_1", 500)).steps[0].total);
    EXPECT_FALSE(ReadRecord(Row(kCells + ";3_0_0_10_10,;1_8_1", 500)).steps[0].total)
        << "the record's bet, as by default";
    Room().IndepGameBetMulti = kept;
}

TEST(LotusLadRisen2History, AMalformedRecordIsRefused) {
    for (const std::string& result : {kCells + ";", std::string("1,2,3;;"), kCells + ";17_0_0_1_1,;",
                                      "14," + kCells.substr(2) + ";;", kCells + ";;1_3"}) {
        EXPECT_ANY_THROW(ReadRecord(Row(result))) << result;
    }
}

}  // namespace
}  // namespace gh::lotus_lad_risen2
