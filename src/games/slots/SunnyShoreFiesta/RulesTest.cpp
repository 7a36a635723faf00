/*
 * Checks cluster, scatter and falling rules on hand-laid grids of 7 by 7 whose row 0 is the
 * bottom. A grid goes from GridWith to ClustersOf, which loads and evaluates it, and the test then
 * reads clusters, scatters or erased cells back from the calculator. The calculator keeps its
 * state between calls, and the tests on falls depend on that: they evaluate the old grid, set the
 * new one without evaluating it, and only then ask how a column moves.
 */
#include "games/slots/SunnyShoreFiesta/Rules.h"

#include <gtest/gtest.h>

namespace gh::sunny_shore_fiesta {
namespace {

constexpr int S = Scatter;
// A wild's number carries its factor: Wild + n multiplies by n + 1.
constexpr int W1 = Wild;      // x1
constexpr int W2 = Wild + 1;  // x2
constexpr int W3 = Wild + 2;  // x3

// Symbols 4 to 7 laid so that no two alike touch: a grid that pays nothing.
std::vector<int> Filler() {
    std::vector<int> grid(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        // A step sideways changes the sum by 1 and a step up by 2, and neither is 0 modulo 4, so
        // neighbours always differ. Column 0 reads Coconut, Hibiscus, Coconut from the bottom,
        // column 1 Pineapple, Flipflop, Pineapple.
        grid[cell] = Coconut + (RowOf(cell) * 2 + ColumnOf(cell)) % 4;
    }
    return grid;
}

// The filler with symbols put at (row from the bottom, column).
struct At {
    int row;
    int column;
    int symbol;
};
// The grid is taken by value, so a caller can pass an earlier grid as the base and still compare
// with it afterwards.
std::vector<int> GridWith(std::initializer_list<At> cells, std::vector<int> grid = Filler()) {
    for (const At& at : cells) {
        grid[CellOf(at.row, at.column)] = at.symbol;
    }
    return grid;
}

struct Cluster {
    int symbol;
    int count;
    int odds;
    // Lets a whole list be compared at once, so the order of the clusters is checked too.
    bool operator==(const Cluster&) const = default;
};

// The calculator belongs to the caller, who can go on reading scatters and erased cells from it
// after the clusters are returned.
std::vector<Cluster> ClustersOf(const std::vector<int>& grid, SunnyShoreFiesta_Calculate& calculator) {
    calculator.SetTable(grid);
    const int sum = calculator.CalculateGroupWin();
    std::vector<Cluster> clusters;
    int odds = 0;
    for (const Group& group : calculator.GetWinGroup()) {
        clusters.push_back({group.type, static_cast<int>(group.subs.size()), group.Odds});
        odds += group.Odds;
    }
    // The returned sum must be that of the single groups; the check runs for every grid that
    // passes through here.
    EXPECT_EQ(sum, odds);
    return clusters;
}

std::vector<Cluster> ClustersOf(const std::vector<int>& grid) {
    SunnyShoreFiesta_Calculate calculator;
    return ClustersOf(grid, calculator);
}

TEST(SunnyShoreFiestaRules, Clusters) {
    struct Case {
        const char* what;
        std::vector<int> grid;
        std::vector<Cluster> clusters;
    };
    // Odds are the table's pay times the sum of the cluster's wild factors: six shells pay 30, and
    // with x2 and x3 that is 30 * (2 + 3) = 150. Runs of four are used where nothing may pay, as a
    // cluster starts at five. The wilds alone lie on an empty grid, because on the filler they
    // would join a neighbouring symbol and pay with it.
    const Case cases[] = {
        {"four crabs and a x1 wild: five cells at 10",
         GridWith({{0, 0, Crab}, {0, 1, Crab}, {0, 2, W1}, {0, 3, Crab}, {1, 3, Crab}}),
         {{Crab, 5, 10}}},
        {"the same with a x2 wild",
         GridWith({{0, 0, Crab}, {0, 1, Crab}, {0, 2, W2}, {0, 3, Crab}, {1, 3, Crab}}),
         {{Crab, 5, 20}}},
        {"a x2 and a x3 wild add up to x5: six shells at 30",
         GridWith({{3, 0, Shell}, {3, 1, W2}, {3, 2, Shell}, {3, 3, W3}, {3, 4, Shell}, {3, 5, Shell}}),
         {{Shell, 6, 150}}},
        {"one wild shared by four starfish and four shells: both count it, the starfish found first from the bottom",
         GridWith({{3, 0, Shell},
                   {3, 1, Shell},
                   {3, 2, Shell},
                   {2, 2, Shell},
                   {3, 3, W1},
                   {3, 4, Starfish},
                   {3, 5, Starfish},
                   {2, 4, Starfish},
                   {1, 4, Starfish}}),
         {{Starfish, 5, 15}, {Shell, 5, 20}}},
        {"two clusters of one symbol pay apart, in the order found from the bottom",
         GridWith({{0, 0, Crab},
                   {0, 1, Crab},
                   {0, 2, Crab},
                   {1, 0, Crab},
                   {2, 0, Crab},
                   {6, 2, Crab},
                   {6, 3, Crab},
                   {6, 4, Crab},
                   {6, 5, Crab},
                   {6, 6, Crab},
                   {5, 6, Crab}}),
         {{Crab, 5, 10}, {Crab, 6, 15}}},
        {"a scatter between two runs of four joins nothing",
         GridWith({{4, 0, Shell},
                   {4, 1, Shell},
                   {4, 2, Shell},
                   {5, 2, Shell},
                   {4, 3, S},
                   {4, 4, Shell},
                   {4, 5, Shell},
                   {4, 6, Shell},
                   {5, 4, Shell}}),
         {}},
        {"wilds alone never pay",
         GridWith({{0, 0, W1}, {0, 1, W1}, {0, 2, W2}, {0, 3, W1}, {0, 4, W3}}, std::vector<int>(kCells, Empty)),
         {}},
    };
    for (const Case& c : cases) {
        // Each case gets a new calculator, and a failure names its case and lets the rest run.
        EXPECT_EQ(ClustersOf(c.grid), c.clusters) << c.what;
    }
}

// Twenty cells and more pay as fifteen.
TEST(SunnyShoreFiestaRules, TheLongestCountHoldsForMore) {
    // Empty cells rather than the filler, which has flipflops of its own: those in row 3 would
    // touch the run and push its count past 20.
    std::vector<int> grid(kCells, Empty);
    // Cells are numbered along the rows, so these are rows 0 and 1 and six cells of row 2, all
    // connected.
    for (int cell = 0; cell < 20; ++cell) grid[cell] = Flipflop;
    EXPECT_EQ(ClustersOf(grid), (std::vector<Cluster>{{Flipflop, 20, 400}}));
    EXPECT_EQ(ClusterPay(Flipflop, 15), 400);
    EXPECT_EQ(ClusterPay(Shell, 4), 0);
}

TEST(SunnyShoreFiestaRules, ScattersAnywhereOnAGridWithoutClusters) {
    SunnyShoreFiesta_Calculate calculator;
    // Called for what it leaves in the calculator; the clusters themselves are not looked at.
    ClustersOf(GridWith({{0, 0, S}, {3, 3, S}, {6, 6, S}}), calculator);
    // Cell numbers are row * 7 + column, so (3, 3) is 24 and (6, 6) is 48.
    EXPECT_EQ(calculator.GetScatterList(), (std::vector<int>{0, 24, 48}));
    EXPECT_EQ(calculator.ScatterOdds(), 75);
    EXPECT_EQ(calculator.GetFreeGameAdd(), 10);
    const Outcome three = Evaluate(calculator, {.totalBet = 20, .lines = 20, .betUnit = 1});
    EXPECT_TRUE(three.scatters.isWin);
    // The odds count bet units: 75 * 1 is 75, where the total bet of 20 would have made it 1500.
    EXPECT_EQ(three.scatters.amount, 75);

    ClustersOf(GridWith({{0, 0, S}, {1, 1, S}, {2, 2, S}, {3, 3, S}, {4, 4, S}, {5, 5, S}, {6, 6, S}}), calculator);
    EXPECT_EQ(calculator.ScatterOdds(), 2500);
    EXPECT_EQ(calculator.GetFreeGameAdd(), 25);

    // Two scatters pay nothing, and coming after seven on the same calculator they also show that
    // no count is carried over.
    ClustersOf(GridWith({{0, 0, S}, {3, 3, S}}), calculator);
    EXPECT_EQ(calculator.ScatterOdds(), 0);
    EXPECT_EQ(calculator.GetFreeGameAdd(), 0);
}

// The column before a step, from the bottom, is what the evaluation left: the erased cells negative.
std::vector<int> ColumnValues(const SunnyShoreFiesta_Calculate& calculator, int column) {
    std::vector<int> values;
    for (int row = 0; row < kSize; ++row) values.push_back(calculator.Current()[CellOf(row, column)]);
    return values;
}

TEST(SunnyShoreFiestaRules, ColumnsFallIntoTheErasedCells) {
    // Five crabs: rows 0 and 1 of column 0, and row 0 of columns 1 to 3.
    SunnyShoreFiesta_Calculate calculator;
    const std::vector<int> before = GridWith({{0, 0, Crab}, {1, 0, Crab}, {0, 1, Crab}, {0, 2, Crab}, {0, 3, Crab}});
    ClustersOf(before, calculator);
    EXPECT_EQ(ColumnValues(calculator, 0),
              (std::vector<int>{-Crab, -Crab, Coconut, Hibiscus, Coconut, Hibiscus, Coconut}));
    EXPECT_EQ(ColumnValues(calculator, 1),
              (std::vector<int>{-Crab, Flipflop, Pineapple, Flipflop, Pineapple, Flipflop, Pineapple}));
    // The draw that chooses the erased cell for a new wild, as the next test shows. No wild lands
    // in these columns, so a plain 0 will do.
    const auto none = [](int) { return 0; };

    // Column 1: the six survivors fall one row, keeping their order, and a shell drops in at the top.
    std::vector<int> after = GridWith({{0, 1, Flipflop},
                                       {1, 1, Pineapple},
                                       {2, 1, Flipflop},
                                       {3, 1, Pineapple},
                                       {4, 1, Flipflop},
                                       {5, 1, Pineapple},
                                       {6, 1, Shell}},
                                      before);
    // Column 0 loses two: five survivors to rows 0 to 4, and two new symbols from above to rows 5 and 6.
    for (int row = 0; row < kSize; ++row) {
        after[CellOf(row, 0)] =
            std::array<int, kSize>{Coconut, Hibiscus, Coconut, Hibiscus, Coconut, Shell, Starfish}[row];
    }
    // The new grid is only set, not evaluated: the fall is worked out by holding it against the
    // erased cells of the grid before.
    calculator.SetTable(after);
    // A transition reads symbol, column, starting row, final row. The window ends at row 6, so new
    // symbols start at 7 and 8, stacked above it in the order they land.
    EXPECT_EQ(calculator.CalculateReelTransion(0, none), (std::vector<ReelTransition>{{Coconut, 0, 2, 0},
                                                                                      {Hibiscus, 0, 3, 1},
                                                                                      {Coconut, 0, 4, 2},
                                                                                      {Hibiscus, 0, 5, 3},
                                                                                      {Coconut, 0, 6, 4},
                                                                                      {Shell, 0, 7, 5},
                                                                                      {Starfish, 0, 8, 6}}));
    EXPECT_EQ(calculator.CalculateReelTransion(1, none)->back(), (ReelTransition{Shell, 1, 7, 6}));
    // The result is an optional, empty for a column without erased cells.
    EXPECT_FALSE(calculator.CalculateReelTransion(4, none)) << "a column that lost nothing does not move";
}

TEST(SunnyShoreFiestaRules, ANewWildAppearsOnAnErasedCellAndFalls) {
    // Rows 1 to 3 of column 0 are erased, with rows 1 and 2 of column 1.
    SunnyShoreFiesta_Calculate calculator;
    const std::vector<int> before = GridWith({{1, 0, Crab}, {2, 0, Crab}, {3, 0, Crab}, {1, 1, Crab}, {2, 1, Crab}});
    ClustersOf(before, calculator);
    ASSERT_EQ(ColumnValues(calculator, 0),
              (std::vector<int>{Coconut, -Crab, -Crab, -Crab, Coconut, Hibiscus, Coconut}));
    // The new column: the bottom survivor, a x2 wild, the three above, and two new symbols.
    std::vector<int> after = before;
    for (int row = 0; row < kSize; ++row) {
        after[CellOf(row, 0)] = std::array<int, kSize>{Coconut, W2, Coconut, Hibiscus, Coconut, Shell, Shell}[row];
    }
    calculator.SetTable(after);
    for (int drawn = 0; drawn <= 2; ++drawn) {
        // Stays -1 if the draw is never asked for, which the check on the range then catches.
        int range = -1;
        const auto transitions = calculator.CalculateReelTransion(0, [&](int top) {
            range = top;
            return drawn;
        });
        EXPECT_EQ(range, 2) << "three erased cells, one wild: any of the three";
        // Fatal, because the lines below look into the optional.
        ASSERT_TRUE(transitions);
        // The wild always ends at row 1 but starts where it was drawn: a draw of 2 puts it on row
        // 3, to fall two rows, and a draw of 0 leaves it where it is.
        EXPECT_EQ(transitions->at(1), (ReelTransition{W2, 0, 1 + drawn, 1}));
        EXPECT_EQ(transitions->at(2), (ReelTransition{Coconut, 0, 4, 2})) << "the survivors above still match";
        // One of the three erased cells goes to the wild, so only two symbols come from above,
        // from rows 7 and 8.
        EXPECT_EQ(transitions->at(5), (ReelTransition{Shell, 0, 7, 5}));
    }
}

}  // namespace
}  // namespace gh::sunny_shore_fiesta
