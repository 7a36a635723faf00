#include "games/slots/super_wild/Rules.h"

#include <gtest/gtest.h>

namespace gh::super_wild {
namespace {

constexpr int W = Wild;
constexpr int SW = SuperWild;
constexpr int S = Scatter;

// The given row, with filler in the others that no two neighbouring reels share, so that no line through the filler
// alone pays. Line 1 is row 0, line 2 row 1.
Board WithRow(int row, std::initializer_list<int> symbols) {
    static const std::initializer_list<int> kFiller = {N10, K, N10, K, N10};
    std::vector<std::initializer_list<int>> rows(kRows, kFiller);
    rows[row] = symbols;
    return BoardFromRows({rows[0], rows[1], rows[2], rows[3], rows[4]});
}

Board WithTopRow(std::initializer_list<int> top) {
    return WithRow(0, top);
}

// At a line bet of 1: 25 lines at a total bet of 25.
constexpr Stake kStake{.totalBet = 25, .lines = 25};

TEST(SuperWildRules, ALineOfWildsReadsOnAsTheNextSymbolOrPaysAsTheWildsWhenThatIsAtLeastAsMuch) {
    struct Case {
        std::initializer_list<int> top;
        int symbol;
        int count;
        double win;
    };
    const Case kCases[] = {
        {{W, W, W, Q, Q}, Q, 5, 150},     // Wild x3 100 against Q x5 150
        {{W, W, W, J, J}, Wild, 3, 100},  // Wild x3 100 ties J x5 100: the wilds take it
        {{W, W, W, W, A}, Wild, 4, 300},  // Wild x4 300 against A x5 150
        {{W, W, W, W, W}, Wild, 5, 1000},
        {{SW, K, K, J, J}, K, 3, 10},  // the super wild counts as a wild, then K, and J ends it
        {{K, W, K, SW, K}, K, 5, 150},
        {{S, K, K, K, K}, 0, 0, 0},
        {{W, W, S, K, K}, 0, 0, 0},  // two wilds, then a scatter
        {{W, W, W, S, K}, Wild, 3, 100},
        {{K, K, Q, Q, Q}, 0, 0, 0},
        {{W, K, J, J, J}, 0, 0, 0},  // the wild leads into K, and a second symbol ends the line
        {{Hero, W, Hero, Major, Hero}, Hero, 3, 75},
    };
    for (const Case& line : kCases) {
        const Board board = WithTopRow(line.top);
        const Outcome outcome = Evaluate(board, board, kStake);
        SCOPED_TRACE(testing::Message() << "symbol " << line.symbol << " x" << line.count);
        const auto top = std::ranges::find(outcome.wins, 1, &Win::line);
        if (line.count == 0) {
            EXPECT_EQ(top, outcome.wins.end());
            continue;
        }
        ASSERT_NE(top, outcome.wins.end());
        EXPECT_EQ(top->symbol, line.symbol);
        EXPECT_EQ(top->count, line.count);
        EXPECT_DOUBLE_EQ(top->amount, line.win);
    }
}

// A super wild on reel 0 is read as a wild by every line that starts there, the first of them included.
TEST(SuperWildRules, ASuperWildOnTheFirstReelPaysAsAWildOnEveryLineThatStartsThere) {
    const Board board = BoardFromRows({
        {SW, W, W, Q, K},
        {K, W, W, A, J},
        {J, Q, A, K, N10},
        {N10, J, Q, A, K},
        {Q, K, N10, J, A},
    });
    const Outcome outcome = Evaluate(board, board, kStake);
    // Line 1: SW W W Q K: Wild x3 100 beats Q x4 25. Line 6 (rows 0 1 0 1 0): SW W W A K: Wild x3 100.
    // Line 14 (0 0 1 0 0): SW W W Q K: Wild x3. Line 22 (0 1 2 1 0): SW W A A K: A x4 25.
    std::map<int, std::pair<int, double>> paid;
    for (const Win& win : outcome.wins) paid[win.line] = {win.symbol, win.amount};
    EXPECT_EQ(paid[1], std::make_pair(static_cast<int>(Wild), 100.0));
    EXPECT_EQ(paid[6], std::make_pair(static_cast<int>(Wild), 100.0));
    EXPECT_EQ(paid[14], std::make_pair(static_cast<int>(Wild), 100.0));
    EXPECT_EQ(paid[22], std::make_pair(static_cast<int>(A), 25.0));
}

TEST(SuperWildRules, OnlyThePlayedLinesPayAndAFreeGameMultipliesThemEvenByNothing) {
    const Board board = WithTopRow({Q, Q, Q, K, K});  // Q x3 on line 1 only
    EXPECT_EQ(Evaluate(board, board, {.totalBet = 10, .lines = 10}).Total(), 10);
    EXPECT_EQ(Evaluate(board, board, {.totalBet = 10, .lines = 10, .multiplier = 2}).Total(), 20);
    EXPECT_EQ(Evaluate(board, board, {.totalBet = 10, .lines = 10, .multiplier = 0}).Total(), 0);
    // Line 2 pays Q x3; with one line played it is not read.
    const Board second = WithRow(1, {Q, Q, Q, J, J});
    EXPECT_EQ(Evaluate(second, second, {.totalBet = 1, .lines = 1}).Total(), 0);
    EXPECT_EQ(Evaluate(second, second, {.totalBet = 2, .lines = 2}).Total(), 10);
}

TEST(SuperWildRules, ScattersAreCountedOnTheFirstBoard) {
    const Board first = WithTopRow({S, J, S, J, S});
    const Board final = WithTopRow({W, J, W, J, W});
    const Outcome outcome = Evaluate(final, first, kStake);
    EXPECT_EQ(outcome.scatters.Count(), 3);
    EXPECT_EQ(outcome.scatters.cells, (Cells{0, 10, 20}));
    EXPECT_EQ(outcome.scatters.amount, 0);
}

TEST(SuperWildRules, ArrowsReachOnlyTheCellsOnTheGrid) {
    const std::vector<int> all{0, 1, 2, 3, 4, 5, 6, 7};
    // Top left, one away: right, down-right and down.
    EXPECT_EQ(TargetsAt(0, all, 1), (Cells{5, 6, 1}));
    // The centre reaches two cells in each direction and no farther.
    EXPECT_EQ(TargetsAt(12, all, 2), (Cells{10, 20, 22, 24, 14, 4, 2, 0}));
    EXPECT_TRUE(TargetsAt(12, all, 3).empty());
    // Bottom right, four away: up, left and up-left.
    EXPECT_EQ(TargetsAt(24, all, 4), (Cells{20, 4, 0}));
    // A direction named twice acts once; one outside 0 to 7 never.
    EXPECT_EQ(TargetsAt(12, {2, 2, 9, -1}, 1), (Cells{17}));
    // Up from the top row leaves the grid; it does not wrap onto the reel before.
    EXPECT_FALSE(Target(5, 0, 1));
    EXPECT_FALSE(Target(4, 4, 1));
}

TEST(SuperWildRules, TheCellsTheArrowsCrossTurnWildButScattersStay) {
    Board first(kCells, K);
    first[12] = SuperWild;
    first[2] = Scatter;
    const Board final = Burned(first, 12, {0, 2});  // up and right from the centre
    Board expected = first;
    expected[11] = Wild;  // up one
    expected[10] = Wild;  // up two
    expected[17] = Wild;  // right one
    expected[22] = Wild;  // right two
    EXPECT_EQ(final, expected);
    EXPECT_EQ(Hits(24, {0, 1, 2, 3, 4, 5, 6, 7}), (Cells{23, 19, 18, 22, 14, 12, 21, 9, 6, 20, 4, 0}));
}

TEST(SuperWildRules, EveryThirdLampIsALevelUp) {
    struct Case {
        int before, scatters, lit, levelUps;
    };
    const Case kCases[] = {{2, 2, 1, 1}, {0, 2, 2, 0}, {1, 4, 2, 1}, {2, 1, 0, 1}, {2, 5, 1, 2}, {0, 0, 0, 0}};
    for (const Case& lamps : kCases) {
        const Lamps after = CollectScatters(lamps.before, lamps.scatters);
        EXPECT_EQ(after.lit, lamps.lit) << lamps.before << " + " << lamps.scatters;
        EXPECT_EQ(after.levelUps, lamps.levelUps) << lamps.before << " + " << lamps.scatters;
    }
}

}  // namespace
}  // namespace gh::super_wild
