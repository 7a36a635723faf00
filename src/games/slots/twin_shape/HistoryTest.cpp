#include <gtest/gtest.h>

#include "games/slots/twin_shape/TwinShapeGame.h"

namespace gh::twin_shape {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,1,2,3,4,5,6,";

HistoryRound Read(std::string_view rest) {
    return ReadRecord({.result = fmt::format("{};{}", kCells, rest), .bet = "0.1"});
}

TEST(TwinShapeHistory, LinesFromTheRightDrawTheirShapeAndEveryAwardHasItsRow) {
    const HistoryRound round = Read("29_1000_100;12_33_12_1.2,1_95_2000_200,;40_4;;");
    const HistoryStep& spin = round.steps.at(0);
    EXPECT_FALSE(round.free);
    ASSERT_EQ(spin.lines.size(), 4u);
    EXPECT_EQ(spin.lines[0].path, RowsOf(kGrid, kShapeLines[2]));  // line 12 is shape 3 from the right
    // Every award is named by its picture alone.
    for (const HistoryLine& line : spin.lines) EXPECT_EQ(line.label, Phrase()) << line.icon;
    EXPECT_EQ(spin.lines[0].win, 1.2);
    EXPECT_EQ(spin.lines[1].odds, "2,000");
    EXPECT_EQ(spin.lines[2].icon, "Symbol2");  // the screen of symbol 2
    EXPECT_EQ(spin.lines[2].win, 100);
    EXPECT_EQ(spin.lines[3].icon, "BonusIcon");
    EXPECT_EQ(spin.lines[3].odds, "40");
    EXPECT_EQ(spin.lines[3].win, 4);
    EXPECT_EQ(spin.board.cells.size(), 15u);
}

TEST(TwinShapeHistory, AJackpotGameHasNoBoardAndAFreeSpinReadsEveryGroupOfLines) {
    const HistoryStep jackpot = Read(";;;103_20;").steps.at(0);
    EXPECT_TRUE(jackpot.board.cells.empty());
    EXPECT_TRUE(jackpot.picture);
    ASSERT_EQ(jackpot.lines.size(), 1u);
    EXPECT_EQ(jackpot.lines[0].win, 20);

    const HistoryRound free = Read(";1_13_3_0.3,#2_23_2_0.2,;;;8_3");
    EXPECT_TRUE(free.free);
    EXPECT_EQ(free.note, "(8-3)");
    ASSERT_EQ(free.steps.at(0).lines.size(), 2u);
    EXPECT_EQ(free.steps[0].lines[1].win, 0.2);
    // In a free spin a jackpot game keeps its board.
    EXPECT_FALSE(Read(";;;103_20;8_3").steps.at(0).board.cells.empty());
    EXPECT_EQ(Read("100_800_80;;;;8_3").steps.at(0).lines.at(0).icon, "WholeScreenAny");
}

// An item that lacks its line, code or win still has its row, unfilled, and the items after it are read; only an empty
// item ends the group.
TEST(TwinShapeHistory, AnIncompleteLineItemKeepsItsRowUnfilled) {
    const HistoryRound round = Read(";1_13_3_0.3,5_,2_23_2_0.2,,3_33_3_0.3;;;");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines[0].blank);
    EXPECT_TRUE(lines[1].blank);
    EXPECT_FALSE(lines[1].win);
    EXPECT_EQ(lines[2].win, 0.2);
}

}  // namespace
}  // namespace gh::twin_shape
