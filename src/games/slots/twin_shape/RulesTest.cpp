#include "games/slots/twin_shape/Rules.h"

#include <gtest/gtest.h>

namespace gh::twin_shape {
namespace {

constexpr int W = Wild;
constexpr int _ = kNone;

// Fills the top and bottom rows so that no shape but the middle row's can win.
Board MiddleRow(std::initializer_list<int> middle) {
    return BoardFromRows({{5, 6, 7, 8, 5}, middle, {6, 7, 8, 5, 6}});
}

TEST(TwinShapeRules, EachShapePaysOnceFromItsBetterEndAndATieGoesToTheRight) {
    struct Case {
        std::initializer_list<int> middle;
        int line;  // 0 for none
        double win;
    };
    // Shape 1 alone, at a line bet of 2: table x line bet x 2 for any wild.
    const Case cases[] = {
        {{W, W, 3, 3, 5}, 1, 30 * 2 * 2},     // leading wilds take the 3s: four cells, doubled once
        {{W, W, W, _, 4}, 1, 30 * 2 * 2},     // wilds alone, cut by an empty cell: key 93
        {{W, W, W, W, W}, 10, 1000 * 2 * 2},  // five wilds read the same both ways: the right end keeps it
        {{1, 1, 1, W, 1}, 10, 300 * 2 * 2},   // a tie again, with a wild
        {{_, 1, 1, 1, 1}, 10, 100 * 2},       // nothing from the left, four from the right
        {{3, 3, W, 1, 1}, 10, 50 * 2 * 2},    // both ends pay: 1s from the right beat 3s from the left
        {{1, 1, W, 3, 3}, 1, 50 * 2 * 2},    {{4, 4, 5, 4, 4}, 0, 0},  // two of a kind from either end
    };
    for (const Case& c : cases) {
        const std::vector<Win> wins = ShapeWins(MiddleRow(c.middle), {.totalBet = 2, .lines = 1}, kPays);
        if (c.line == 0) {
            EXPECT_TRUE(wins.empty()) << testing::PrintToString(MiddleRow(c.middle));
            continue;
        }
        ASSERT_EQ(wins.size(), 1u) << testing::PrintToString(MiddleRow(c.middle));
        EXPECT_EQ(wins[0].line, c.line) << testing::PrintToString(MiddleRow(c.middle));
        EXPECT_EQ(wins[0].amount, c.win) << testing::PrintToString(MiddleRow(c.middle));
    }
}

TEST(TwinShapeRules, AScreenOfOneSymbolPaysEveryPlayedShapeFromTheRight) {
    const Board board(15, 2);
    const std::vector<Win> wins = ShapeWins(board, {.totalBet = 9, .lines = 9}, kPays);
    ASSERT_EQ(wins.size(), 9u);
    double total = 0;
    for (int shape = 1; shape <= 9; ++shape) {
        EXPECT_EQ(wins[shape - 1].line, shape + 9);
        total += wins[shape - 1].amount;
    }
    EXPECT_EQ(total, 9 * 200);
    EXPECT_EQ(ShapeWins(board, {.totalBet = 3, .lines = 3}, kPays).size(), 3u);
}

TEST(TwinShapeRules, ShapesWinAcrossTheBoardInShapeOrder) {
    const Board board = BoardFromRows({
        {1, 1, 1, 1, 1},
        {3, W, W, 6, 7},
        {8, 8, 1, 1, 2},
    });
    const std::vector<Win> wins = ShapeWins(board, {.totalBet = 9, .lines = 9}, kPays);
    std::vector<std::pair<int, double>> seen;
    for (const Win& win : wins) {
        seen.emplace_back(win.line, win.amount);
    }
    // At a line bet of 1, shape by shape, from the left and from the right:
    // 1 (middle row): 3, W, W then 6: 12 x 2 = 24; 7, 6: nothing.
    // 2 (top row): five 1s both ways, 300: a tie, so line 11.
    // 3 (bottom row): 8, 8 then 1: two, nothing; 2, 1: nothing.
    // 4 (0, 4, 8, 10, 12): 1, W, 1 then 6: 50 x 2 = 100; 1, 6: nothing.
    // 5 (2, 4, 6, 10, 14): 8, W then 1: two, nothing; 2, 6: nothing.
    // 6 (0, 3, 7, 11, 14): 1, 1, W, 1 then 2: 100 x 2 = 200; 2, 1: nothing.
    // 7 (2, 5, 7, 9, 12): 8, 8, W then 1: 2 x 2 = 4; 1, 1, W then 8: 50 x 2 = 100, so line 16.
    // 8 (1, 3, 7, 11, 13) and 9 (1, 5, 7, 9, 13): one cell from either end.
    const std::vector<std::pair<int, double>> expected = {{1, 24}, {11, 300}, {4, 100}, {6, 200}, {16, 100}};
    EXPECT_EQ(seen, expected);
}

TEST(TwinShapeRules, WholeScreens) {
    const auto filled = [](int symbol) { return Board(15, symbol); };
    struct Case {
        Board board;
        int family;
        WholeScreen kind;
        int key;
    };
    Board fourLed = BoardFromRows({{4, 1, 2, 3, 4}, {1, 2, 3, 4, 1}, {2, 3, 4, 1, 2}});
    Board oneLed = fourLed;
    oneLed[0] = 1;
    Board withAFive = filled(1);
    withAFive[14] = 5;
    Board oneToThree = BoardFromRows({{2, 1, 3, 1, 2}, {3, 3, 1, 2, 1}, {1, 2, 3, 3, 3}});
    Board highFirst = filled(10);
    // The wild stands in for nothing on a whole screen: one among the 1s is skipped, and one leading 2s stops the scan.
    Board onesAndAWild = filled(1);
    onesAndAWild[7] = W;
    Board wildLed = filled(2);
    wildLed[0] = W;
    const Case cases[] = {
        {filled(2), 4, WholeScreen::AllOver, 29},   {filled(W), 4, WholeScreen::AllOver, kWildAll},
        {filled(_), 4, WholeScreen::AllSpace, 101}, {oneLed, 4, WholeScreen::AllAny, 100},
        {fourLed, 4, WholeScreen::None, 0},  // a 4 can join the family but not lead it
        {oneLed, 3, WholeScreen::None, 0},   // CanopyCarnival's family stops at 3
        {oneToThree, 3, WholeScreen::AllAny, 100},  {withAFive, 4, WholeScreen::None, 0},
        {highFirst, 4, WholeScreen::None, 0},  // a symbol above the wild can't lead
        {onesAndAWild, 4, WholeScreen::None, 0},    {wildLed, 4, WholeScreen::None, 0},
    };
    for (const Case& c : cases) {
        const WholeScreenAward award = AllOverAward(c.board, c.family);
        EXPECT_EQ(award.kind, c.kind) << testing::PrintToString(c.board);
        EXPECT_EQ(WholeScreenKey(award), c.key) << testing::PrintToString(c.board);
    }
    EXPECT_EQ(AllOverAward(filled(2), 4).symbol, 2);
}

}  // namespace
}  // namespace gh::twin_shape
