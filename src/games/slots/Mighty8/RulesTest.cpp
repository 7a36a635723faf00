/*
 * Checks the total win of whole boards, where line awards and awards over the board add up.
 */
#include "games/slots/Mighty8/Rules.h"

#include <gtest/gtest.h>

namespace gh::mighty8 {
namespace {

// Each case bets 1 a line, so a board award pays its rate times lines / 8: three bars with four
// lines played give 7 * 4 / 8 = 3.5, though their column is not played.
TEST(Mighty8Rules, PricesWholeBoards) {
    const struct {
        const char* what;
        Board board;
        int lines;
        double win;
    } cases[] = {
        {"nine cherries", Board(9, 櫻桃), 8, 8 * 10 + 10000},
        {"nine different", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 8, 100},
        {"three cherries off the lines", BoardFromRows({{1, 1, 2}, {3, 4, 1}, {2, 3, 4}}), 8, 0},
        {"four cherries, three bells", BoardFromRows({{1, 1, 5}, {1, 1, 2}, {5, 5, 3}}), 8, 4 + 4},
        {"red, blue and mixed lines", BoardFromRows({{8, 8, 8}, {9, 9, 9}, {8, 9, 8}}), 3,
         300 + 1000 + 200 + 100000 * 3 / 8.0},
        {"a column that is not played", BoardFromRows({{7, 1, 2}, {7, 3, 4}, {7, 2, 1}}), 4, 7 * 4 / 8.0},
        {"three bells on a line pay the line and the count", BoardFromRows({{1, 2, 3}, {5, 5, 5}, {4, 1, 2}}), 8,
         30 + 4},
        {"two alike then another pay no line, two sevens then a bar neither",
         BoardFromRows({{8, 9, 7}, {1, 1, 8}, {2, 3, 4}}), 8, 12},
    };
    for (const auto& [what, board, lines, win] : cases) {
        // Exact comparison of doubles holds because the board share is an eighth, which binary
        // fractions represent exactly.
        EXPECT_EQ(CalAllBingoLines(board, {.totalBet = 1.0 * lines, .lines = lines, .betUnit = 1}).Total(), win)
            << what;
    }
}

}  // namespace
}  // namespace gh::mighty8
