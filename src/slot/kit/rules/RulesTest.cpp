/*
 * Checks the rules that turn a board into wins: runs on lines, ways across reels, clusters,
 * cascades, scatters, full boards and server pay tables. The tests share one small set of symbols,
 * roles and pays, so an expected amount can be worked out from kPays and the wild multipliers in
 * kRoles. Boards written with BoardFromRows read as they look on screen, while cell numbers run
 * down each reel before going on to the next. Tables of cases print the failing board, since a
 * loop would otherwise hide which one it was.
 */
#include <gtest/gtest.h>

#include "slot/kit/rules/AllOfAKind.h"
#include "slot/kit/rules/BestWay.h"
#include "slot/kit/rules/Lines.h"
#include "slot/kit/rules/Ways.h"

namespace gh {
namespace {

enum { A = 1, B = 2, C = 3, Scatter = 7, W = 8, W3 = 9 };
// W doubles and W3 triples. Stacking stays at its default, Product, so one of each in a run gives
// 2 x 3 = 6.
const SymbolRoles kRoles{.wilds = {{W, 2}, {W3, 3}}, .scatters = {Scatter}};
// The second number is the count of the first pay: A pays 5, 20 and 100 for 3, 4 and 5, while B
// starts at 2 with 1. C has no pays at all.
const PayTable kPays{{A, 3, {5, 20, 100}}, {B, 2, {1, 10, 50, 200}}, {W, 3, {80, 400, 2000}}};
const PayLine kLine{0, 1, 2, 3, 4};

// A run takes its symbol from the first cell that is no wild, so W W3 A A B is four A at 2 x 3.
// Wilds cut off by a scatter remain a run of W, even when W3 comes first. A scatter in front
// leaves no run, and an empty cell ends one.
TEST(SlotRules, WalksALine) {
    struct Case {
        Board cells;
        int symbol, count;
        double multiplier;
    };
    const Case cases[] = {
        {{A, A, A, B, A}, A, 3, 1},        {{W, W3, A, A, B}, A, 4, 6},      {{A, W, B, W3, A}, A, 2, 2},
        {{W3, W, Scatter, A, A}, W, 2, 6}, {{Scatter, W, W, W, W}, 0, 0, 1}, {{A, 0, A, A, A}, A, 1, 1},
    };
    for (const Case& c : cases) {
        const Win run = WalkLine(c.cells, kLine, kRoles);
        EXPECT_EQ(std::tuple(run.symbol, run.count, run.multiplier), std::tuple(c.symbol, c.count, c.multiplier))
            << testing::PrintToString(c.cells);
    }
}

// Unlike WalkLine, WalkFromFirst lets no wild open a run: W A A A A gives nothing here. Later
// wilds still stand in and multiply, so A W A W3 is four A at 6.
TEST(SlotRules, TheFirstCellDecidesALine) {
    struct Case {
        Board cells;
        int symbol, count;
        double multiplier;
    };
    const Case cases[] = {
        {{A, W, A, W3, B}, A, 4, 6}, {{W, A, A, A, A}, 0, 0, 1},       {{Scatter, A, A, A, A}, 0, 0, 1},
        {{0, A, A, A, A}, 0, 0, 1},  {{A, A, Scatter, A, A}, A, 2, 1},
    };
    for (const Case& c : cases) {
        const Win run = WalkFromFirst(c.cells, kLine, kRoles);
        EXPECT_EQ(std::tuple(run.symbol, run.count, run.multiplier), std::tuple(c.symbol, c.count, c.multiplier))
            << testing::PrintToString(c.cells);
    }
}

// The run holds W, W3 and W. Highest keeps 3; Sum goes from 2 to 2 + 3 = 5 and then to 7, as the
// starting 1 is not added.
TEST(SlotRules, WildMultipliersStackAsTheGameSays) {
    SymbolRoles roles = kRoles;
    roles.stacking = WildStacking::Highest;
    EXPECT_EQ(WalkLine({W, W3, W, A, A}, kLine, roles).multiplier, 3);
    roles.stacking = WildStacking::Sum;
    EXPECT_EQ(WalkLine({W, W3, W, A, A}, kLine, roles).multiplier, 7);
}

// Three wilds pay 80 by themselves. That beats the 20 for four A on the first board, but not the
// 100 for five A on the second.
TEST(SlotRules, LeadingWildsPayAloneOnlyWhenThatIsMore) {
    EXPECT_EQ(WalkBestRun({W, W, W, A, C}, kLine, kRoles, kPays).pay, 80);
    EXPECT_EQ(WalkBestRun({W, W, W, A, A}, kLine, kRoles, kPays).pay, 100);
}

TEST(SlotRules, JudgesOnlyThePlayedLines) {
    const Grid grid(3, 2);
    // The reversed lines follow all the forward ones: 1 and 2 read from the left, 3 and 4 are the
    // same rows from the right. With two lines played only A W A wins, since C B B starts with a
    // lone C.
    const LineTable lines = BothWays(LinesFromRows(grid, {{0, 0, 0}, {1, 1, 1}}));
    const Board board = BoardFromRows({{A, W, A}, {C, B, B}});
    EXPECT_EQ(LineWins(board, lines, kRoles, kPays, {.totalBet = 2, .lines = 2}).size(), 1u);

    const auto wins = LineWins(board, lines, kRoles, kPays, {.totalBet = 2, .lines = 4, .multiplier = 3});
    ASSERT_EQ(wins.size(), 3u);
    EXPECT_EQ(wins[0].amount, 15);  // 2 for the wild x 0.5 a line x 5 x 3
    EXPECT_EQ(wins[2].line, 4);
    EXPECT_EQ(wins[2].cells, (Cells{5, 3}));
}

TEST(SlotRules, AShapePaysOnceInItsBetterDirectionAndATieGoesToTheBackReading) {
    const Grid grid(5, 1);
    const LineTable shapes = {{0, 1, 2, 3, 4}};
    const auto judge = [&](const Board& board) {
        return BestWayLines(shapes, 1, [&](const PayLine& line) {
            Win run = WalkLine(board, line, kRoles);
            run.amount = run.multiplier * kPays.Pay(run.symbol, run.count);
            return run;
        });
    };
    struct Case {
        Board board;
        int line;  // 0: no win
        double amount;
        Cells cells;
    };
    const Case cases[] = {
        {{A, A, A, A, C}, 1, 20, {0, 1, 2, 3}},      // only from the first cell
        {{C, B, B, B, B}, 2, 50, {4, 3, 2, 1}},      // only from the last
        {{B, B, W, A, A}, 1, 20, {0, 1, 2}},         // both: 2 x 10 for B B W against 2 x 5 for A A W
        {{A, A, W, A, A}, 2, 200, {4, 3, 2, 1, 0}},  // a tie
        {{C, A, C, A, C}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Win> wins = judge(c.board);
        if (c.line == 0) {
            EXPECT_TRUE(wins.empty()) << testing::PrintToString(c.board);
            continue;
        }
        ASSERT_EQ(wins.size(), 1u) << testing::PrintToString(c.board);
        EXPECT_EQ(std::tuple(wins[0].line, wins[0].amount, wins[0].cells), std::tuple(c.line, c.amount, c.cells))
            << testing::PrintToString(c.board);
    }
}

TEST(SlotRules, WaysMultiplyAcrossAdjacentReels) {
    const Board board = BoardFromRows({{A, A, W, C, A}, {B, W, C, C, A}, {A, C, C, B, A}});
    const auto wins = WaysWins(board, ReelsOf(Grid(5, 3)), kRoles, kPays, 0.5);
    ASSERT_EQ(wins.size(), 2u);
    // Reel 1 shows two A, reel 2 an A and a wild, reel 3 a wild: 2 x 2 x 1 = 4 ways, and 5 x 0.5 x
    // 4 = 10. B runs one reel further with a single way, for 50 x 0.5 = 25.
    EXPECT_EQ(std::tuple(wins[0].symbol, wins[0].count, wins[0].ways, wins[0].amount), std::tuple(A, 3, 4, 10.0));
    EXPECT_EQ(std::tuple(wins[1].symbol, wins[1].count, wins[1].ways, wins[1].amount), std::tuple(B, 4, 1, 25.0));
    EXPECT_EQ(WalkWays({W, W, W}, ReelsOf(Grid(3, 1)), A, kRoles).count, 0);
}

TEST(SlotRules, AWildStandsInOnlyFromItsFirstReel) {
    const WayReels reels = ReelsOf(Grid(4, 1));
    // Reels count from 0 here, so 1 keeps wilds from standing in on the first reel.
    const WaysOptions fromSecond{.wildsFrom = 1};
    EXPECT_EQ(WalkWays({A, W, A, C}, reels, A, kRoles, fromSecond).count, 3);
    EXPECT_EQ(WalkWays({W, A, A, C}, reels, A, kRoles, fromSecond).count, 0) << "a first wild is only itself";
    EXPECT_EQ(WalkWays({W, A, A, C}, reels, A, kRoles).count, 3);
    const Win wilds = WalkWays({W, W, W, C}, reels, W, kRoles, fromSecond);
    EXPECT_EQ(std::tuple(wilds.count, wilds.wilds), std::tuple(3, 0)) << "walked as itself, a wild is no stand-in";
}

TEST(SlotRules, AWildMayCountSeveralWaysAndATallSymbolItsWholeReel) {
    constexpr int T = 10;      // the tall symbol's cells
    constexpr int Blank = 11;  // beside it
    const WaysOptions options{.wildWays = {{W, 3}}, .tall = {{A, T, Blank}}};
    const Grid grid(4, 3);
    // Reel 1: A, B, C; reel 2: a wild worth 3; reel 3: T, T, blank; reel 4: T, B, blank.
    const Board board = BoardFromRows({{A, W, T, T}, {B, C, T, B}, {C, C, Blank, Blank}});
    const Win run = WalkWays(board, ReelsOf(grid), A, kRoles, options);
    EXPECT_EQ(run.count, 4);
    EXPECT_EQ(run.ways, 1 * 3 * 3 * 1) << "the third reel is the tall symbol's; the fourth has a stranger in it";
}

TEST(SlotRules, AWildJoinsEveryClusterItTouches) {
    const Board board = BoardFromRows({{A, A, C}, {C, W, B}, {A, C, B}});
    const auto clusters = FindClusters(board, Grid(3, 3), kRoles, 3);
    ASSERT_EQ(clusters.size(), 3u);
    // Cell 4 is the wild in the middle, and it appears in all three groups. The A on cell 2
    // touches no other A and no wild, so its group of one falls short of 3.
    EXPECT_EQ(clusters[0].cells, (Cells{0, 3, 4}));
    EXPECT_EQ(clusters[1].cells, (Cells{1, 4, 5}));
    EXPECT_EQ(clusters[2].cells, (Cells{4, 7, 8}));
}

TEST(SlotRules, CollapseDropsSurvivorsAndRefillsFromAbove) {
    const Grid grid = Grid::OfHeights({4, 2});
    // The first reel has cells 0 to 3. With 1 and 3 gone, the symbol on 2 drops one row and the
    // one on 0 drops two; the two new cells count as fallen by two as well.
    EXPECT_EQ(FallDistances(grid, {1, 3}), (std::vector{2, 2, 2, 1, 0, 0}));
    // Symbols 2, 4 and 5 go. Symbols 1 and 3 settle at the bottom of the first reel below two
    // drawn 10s, and the second reel keeps its 6 under a drawn 11.
    EXPECT_EQ(Collapse({1, 2, 3, 4, 5, 6}, grid, {1, 3, 4}, [](int reel) { return 10 + reel; }),
              (Board{10, 10, 1, 3, 11, 6}));
}

TEST(SlotRules, ScattersAreCountedReelByReel) {
    const Board board = BoardFromRows({{Scatter, A, Scatter, A}, {A, A, Scatter, A}});
    const Scatters scatters = CountScatters(board, Grid(4, 2), Scatter);
    EXPECT_TRUE(scatters.isWin);
    // Running totals, not counts per reel: On(2) is 3 - 1 = 2. Three scatters lie on only two
    // reels, which is what Reels tells apart from Count.
    EXPECT_EQ(scatters.upToReel, (std::vector{1, 1, 3, 3}));
    EXPECT_EQ(scatters.On(0), 1);
    EXPECT_EQ(scatters.On(2), 2);
    EXPECT_EQ(scatters.Reels(), 2);
}

TEST(SlotRules, AWholeBoardOfOneSymbolOrItsWilds) {
    struct Case {
        Board board;
        int symbol;  // 0: not all of a kind
        int wilds;
        double multiplier;
    };
    const Case cases[] = {
        {{B, B, B, B, B, B}, B, 0, 1},       {{W, B, B, W3, B, B}, B, 2, 6},
        {{W3, W, W, W, W, W3}, W, 6, 144},  // wilds alone are the first wild; 3 x 2 x 2 x 2 x 2 x 3
        {{A, A, A, B, A, A}, 0, 0, 1},       {{W, A, A, A, 0, A}, 0, 0, 1},
        {{A, A, Scatter, A, A, A}, 0, 0, 1}, {{}, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const std::optional<AllOfAKind> found = FindAllOfAKind(c.board, kRoles);
        ASSERT_EQ(found.has_value(), c.symbol != 0) << testing::PrintToString(c.board);
        if (found) {
            EXPECT_EQ(std::tuple(found->symbol, found->wilds, found->multiplier),
                      std::tuple(c.symbol, c.wilds, c.multiplier))
                << testing::PrintToString(c.board);
        }
    }
    // These roles name no scatters, so that symbol is treated like an ordinary one and the wild
    // between two of them stands in.
    const SymbolRoles highest{.wilds = kRoles.wilds, .stacking = WildStacking::Highest};
    EXPECT_EQ(FindAllOfAKind({W, W3, W, A}, highest)->multiplier, 3);
    EXPECT_EQ(FindAllOfAKind({Scatter, W, Scatter}, highest)->symbol, Scatter) << "scatters left out of the roles";
}

// A game that numbers its awards 1, 2, 3 ...: A x3 to x5, then B x2 to x5; 0 and the rest are no pays.
TEST(SlotRules, AServerTableOfAGamesOwnKeys) {
    const auto split = [](int key) -> std::optional<PayTable::SymbolCount> {
        if (key >= 1 && key <= 3) return PayTable::SymbolCount{A, key + 2};
        if (key >= 4 && key <= 7) return PayTable::SymbolCount{B, key - 2};
        return std::nullopt;
    };
    const PayTable table = PayTable::FromServer({{0, 9}, {1, 5}, {3, 100}, {4, 1}, {7, 200}, {8, 7}}, split);
    EXPECT_EQ(table.Pay(A, 3), 5);
    EXPECT_EQ(table.Pay(A, 5), 100);
    EXPECT_EQ(table.Pay(B, 2), 1);
    EXPECT_EQ(table.Pay(B, 5), 200);
    // B comes first although its smallest pay is lower: the order goes by the largest count, 200
    // against 100.
    EXPECT_EQ(table.Symbols(), (std::vector<int>{B, A}));
}

}  // namespace
}  // namespace gh
