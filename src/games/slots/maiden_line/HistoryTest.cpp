#include <gtest/gtest.h>

#include "games/slots/maiden_line/MaidenGame.h"

namespace gh::maiden_line {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4,";

HistoryRound Read(std::string_view awards, std::string_view free = "") {
    return ReadRecord({.result = fmt::format("{};{};{}", kCells, awards, free), .bet = "0.5"});
}

// Every award has its row at the line bet, a line's with its path and a full board's or the scatters' with the
// symbol's picture; a wild that took part is marked and carries the odds, and a free game is noted as "(total-played)".
TEST(MaidenHistory, EachAwardHasARowAtTheLineBet) {
    const HistoryRound round = Read("3_52_0_50_25,7_84_1_2_1,11_93_0_500_50,", "1_2_8");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].path, (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(std::tuple(lines[0].odds, lines[0].bet, lines[0].win), std::tuple("50", 0.5, 25.0));
    EXPECT_TRUE(lines[0].badges.empty());
    EXPECT_EQ(lines[1].badges, std::vector<std::string>{"Symbol10"}) << "the wild's mark";
    EXPECT_EQ(std::tuple(lines[0].oddsOnBadge, lines[1].oddsOnBadge, lines[1].odds), std::tuple(false, true, "2"))
        << "a wild's odds move to its own column";
    EXPECT_EQ(std::tuple(lines[2].icon, lines[2].odds, lines[2].bet, lines[2].win),
              std::tuple("Symbol9", "500", 0.5, 50.0));
    EXPECT_EQ(round.note, "(2-8)");
    EXPECT_FALSE(round.free) << "a free spin's board keeps the one background";

    // A line's row names the line alone and a symbol's row shows its picture alone: no count of the prize is written.
    EXPECT_TRUE(lines[0].label.IsEmpty());
    EXPECT_TRUE(lines[2].label.Str().empty());
    const HistoryLine fullBoard = Read("11_36_0_5000_2500").steps.at(0).lines.at(0);
    EXPECT_EQ(fullBoard.icon, "Symbol3");
    EXPECT_TRUE(fullBoard.label.Str().empty()) << "a full board";
    EXPECT_TRUE(Read("").note.empty());
    EXPECT_TRUE(Read("", "_3_10").note.empty()) << "an empty flag is no free game";
    EXPECT_EQ(Read("", "1_3_10").note, "(3-10)");
    EXPECT_TRUE(Read("").steps.at(0).lines.empty());

    // Rows 112 high; the table scrolls 112 for each piece of the awards and the free game, the empty one after the last
    // award too.
    EXPECT_FLOAT_EQ(Read("3_52_0_50_25").steps.at(0).lineHeight, 112);
    EXPECT_FLOAT_EQ(Read("3_52_0_50_25,7_84_1_2_1,", "1_2_8").steps.at(0).tableLength, 4 * 112);
    EXPECT_FLOAT_EQ(Read("3_52_0_50_25").steps.at(0).tableLength, 112);
    EXPECT_FLOAT_EQ(Read("").steps.at(0).tableLength, 0);
}

// An award without its line, odds or wild mark keeps its row, unfilled and out of the total, and the awards after it
// still show; a win of a million or more is drawn smaller, in its row and in the total.
TEST(MaidenHistory, BlankAwardsKeepTheirRowsAndLongWinsAreSmaller) {
    const HistoryStep blank = Read("3_52_0_50_25,_52_0_50_25,3_52__50_25,3_52_0__25,3_52_0_50_1000000,").steps.at(0);
    ASSERT_EQ(blank.lines.size(), 5u);
    for (int row : {1, 2, 3}) {
        EXPECT_FALSE(blank.lines[row].win.has_value()) << row;
        EXPECT_TRUE(blank.lines[row].path.empty()) << row;
        EXPECT_TRUE(blank.lines[row].blank) << row << ": the row is left unfilled";
    }
    EXPECT_EQ(blank.lines[0].winScale, 1);
    EXPECT_EQ(blank.lines[4].winScale, 0.8f);
    ASSERT_TRUE(blank.total.has_value());
    EXPECT_EQ(blank.total->win, 1000025.0);
    EXPECT_EQ(blank.total->winScale, 0.8f);

    const struct {
        std::string_view awards;
        float scale;
    } totals[] = {{"3_52_0_50_999999.99,", 1}, {"3_52_0_50_500000,4_52_0_50_500000,", 0.8f}};
    for (const auto& [awards, scale] : totals) {
        const HistoryStep spin = Read(awards).steps.at(0);
        ASSERT_TRUE(spin.total.has_value()) << awards;
        EXPECT_EQ(spin.total->winScale, scale) << awards;
    }
    EXPECT_FALSE(Read("3_52_0_50_0,").steps.at(0).total.has_value()) << "nothing won, no total row";
}

}  // namespace
}  // namespace gh::maiden_line
