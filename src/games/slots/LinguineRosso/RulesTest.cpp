#include "games/slots/LinguineRosso/Rules.h"

#include <gtest/gtest.h>

namespace gh::linguine_rosso {
namespace {

// 25 lines at a total bet of 50: a line bet of 2.
const Stake kStake{.totalBet = 50, .lines = 25};

// The top and bottom rows alternate, so that no line that starts on them runs to three: of the 25 lines only those
// that start in the middle of reel 0 can win, and of them only line 1 unless reel 2's top or bottom joins in.
const std::initializer_list<int> kTop{Gratin, Pasta, Gratin, Pasta, Gratin};
const std::initializer_list<int> kBottom{Pizza, MilleFeuille, Pizza, MilleFeuille, Pizza};

Board WithMiddle(std::initializer_list<int> middle) {
    return BoardFromRows({kTop, middle, kBottom});
}

TEST(LinguineRossoRules, TheFirstCellDecidesAndNothingStandsIn) {
    struct Case {
        std::initializer_list<int> middle;
        double win;
    };
    const Case cases[] = {
        {{Badge, Badge, Badge, Chef, Lady}, 50 * 2},
        {{Chef, Chef, Chef, Chef, Lady}, 100 * 2},
        {{Lady, Lady, Lady, Lady, Lady}, 300 * 2},
        {{Waiter, Waiter, Waiter, Badge, Badge}, 15 * 2},
        {{Badge, Badge, Chef, Badge, Badge}, 0},                      // two, whatever follows
        {{Tomato_red, Badge, Badge, Badge, Badge}, 0},                // a tomato stands in for nothing
        {{Badge, Badge, Tomato_yellow, Badge, Badge}, 0},             // nor in the middle of a run
        {{Tomato_red, Tomato_red, Tomato_red, Tomato_red, Lady}, 0},  // tomatoes pay nothing on a line
        {{Scatter, Scatter, Scatter, Scatter, Scatter}, 0},
        {{None, Badge, Badge, Badge, Badge}, 0},  // a line that starts empty counts nothing
    };
    for (const Case& test : cases) {
        const std::vector<Win> wins = LineWins(WithMiddle(test.middle), kStake);
        double total = 0;
        for (const Win& win : wins) total += win.amount;
        EXPECT_DOUBLE_EQ(total, test.win) << "middle row starting " << *test.middle.begin();
        if (test.win > 0) {
            ASSERT_EQ(wins.size(), 1u);
            EXPECT_EQ(wins[0].line, 1);
        }
    }
}

// Line 16 runs 1 4 6: the middle of reels 0 and 1, then the top of reel 2.
TEST(LinguineRossoRules, LinesFollowTheirTable) {
    const Board board = BoardFromRows({{Gratin, Pasta, Chef, Pasta, Gratin},
                                       {Chef, Chef, Badge, Chef, Pizza},
                                       {Pizza, MilleFeuille, Pizza, MilleFeuille, Pizza}});
    const std::vector<Win> wins = LineWins(board, kStake);
    ASSERT_EQ(wins.size(), 1u);
    EXPECT_EQ(wins[0].line, 16);
    EXPECT_EQ(wins[0].count, 4);  // 1 4 6 10, then 13 holds a pizza
    EXPECT_DOUBLE_EQ(wins[0].amount, 100 * 2);
    EXPECT_EQ(wins[0].cells, (Cells{1, 4, 6, 10}));
}

TEST(LinguineRossoRules, TheServersTableHoldsOnlyWithExactlyTwentyFiveEntries) {
    const Board badges = WithMiddle({Badge, Badge, Badge, Chef, Lady});
    const auto tableOf = [](int entries) {
        ServerPays pays{{PayKey(Badge, 3), 7}, {PayKey(Tomato_red, 4), 900}};
        for (int key = 200; std::ssize(pays) < entries; ++key) pays[key] = 1;
        return pays;
    };
    struct Case {
        int entries;
        double win;
    };
    for (const Case test : {Case{25, 7 * 2}, Case{24, 50 * 2}, Case{26, 50 * 2}}) {
        const std::vector<Win> wins = LineWins(badges, kStake, tableOf(test.entries));
        ASSERT_EQ(wins.size(), 1u) << test.entries;
        EXPECT_DOUBLE_EQ(wins[0].amount, test.win) << test.entries;
    }
    // Even a table that names them gives the tomatoes nothing.
    EXPECT_TRUE(
        LineWins(WithMiddle({Tomato_red, Tomato_red, Tomato_red, Tomato_red, Lady}), kStake, tableOf(25)).empty());
}

TEST(LinguineRossoRules, TomatoesStartTheFeatures) {
    struct Case {
        const char* board;
        Board cells;
        bool respin;
        bool fourBoards;
    };
    const Board plain = WithMiddle({Badge, Chef, Lady, Waiter, Badge});
    const auto put = [&plain](std::initializer_list<std::pair<int, int>> tomatoes) {
        Board board = plain;
        for (const auto& [cell, symbol] : tomatoes) board[cell] = symbol;
        return board;
    };
    const Case cases[] = {
        {"five greens alone",
         put({{0, Tomato_green}, {3, Tomato_green}, {6, Tomato_green}, {9, Tomato_green}, {12, Tomato_green}}), false,
         false},
        {"five reds and a green",
         put({{0, Tomato_green},
              {3, Tomato_red},
              {6, Tomato_red},
              {9, Tomato_red},
              {12, Tomato_red},
              {14, Tomato_red}}),
         true, false},
        {"six reds",
         put({{0, Tomato_red}, {3, Tomato_red}, {6, Tomato_red}, {9, Tomato_red}, {12, Tomato_red}, {14, Tomato_red}}),
         false, false},
        {"three yellows", put({{2, Tomato_yellow}, {5, Tomato_yellow}, {14, Tomato_yellow}}), false, true},
        {"two yellows", put({{2, Tomato_yellow}, {5, Tomato_yellow}, {0, Tomato_green}}), false, false},
        {"three yellows, a green and two reds",
         put({{2, Tomato_yellow},
              {5, Tomato_yellow},
              {14, Tomato_yellow},
              {0, Tomato_green},
              {3, Tomato_red},
              {6, Tomato_red}}),
         true, true},
    };
    for (const Case& test : cases) {
        const TomatoRecord record = TomatoesOf(test.cells, std::vector<int>(kCells, 1));
        EXPECT_EQ(record.isRespin, test.respin) << test.board;
        EXPECT_EQ(record.isHardRespin, test.fourBoards) << test.board;
    }
}

TEST(LinguineRossoRules, ATomatoRecordCarriesPlacesValuesColoursAndTheYellowCount) {
    Board board = WithMiddle({Badge, Chef, Lady, Waiter, Badge});
    board[4] = Tomato_yellow;  // reel 1
    board[9] = Tomato_yellow;  // reel 3
    board[2] = Tomato_red;     // reel 0
    board[14] = Tomato_green;  // reel 4
    std::vector<int> values(kCells, 0);
    values[2] = 5;
    values[4] = 10;
    values[9] = 1;
    values[14] = 100;
    const TomatoRecord record = TomatoesOf(board, values);
    EXPECT_EQ(record.cells, (Cells{2, 4, 9, 14}));
    EXPECT_EQ(record.values, (std::vector<int>{5, 10, 1, 100}));
    EXPECT_EQ(record.colors, (std::vector<int>{kRed, kYellow, kYellow, kGreen}));
    EXPECT_EQ(record.axisYellow, (std::array<int, 5>{0, 1, 1, 2, 2}));
    EXPECT_EQ(record.Sum(), 116);
    EXPECT_EQ(record.ValueAt(9), 1);
    EXPECT_EQ(record.ValueAt(3), 0);

    // On a board of the four-board game only the red ones count, and they start nothing.
    const TomatoRecord reds = RedTomatoesOf(board, values, 2);
    EXPECT_EQ(reds.cells, (Cells{2}));
    EXPECT_EQ(reds.board, 2);
    EXPECT_FALSE(reds.isHardRespin || reds.isRespin);
}

}  // namespace
}  // namespace gh::linguine_rosso
