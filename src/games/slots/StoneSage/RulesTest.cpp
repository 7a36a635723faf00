/*
 * Runs the calculator on hand-built boards and checks line pays, scatter pays and what both
 * monkeys take. Boards start with a different symbol on each reel, so the background alone makes
 * no run of three. Most tests go through `Judge`, which stays outside a free game; the scatter
 * test calls `AwardCal` itself to vary the stake and the free-game flag.
 */
#include "games/slots/StoneSage/Rules.h"

#include <gtest/gtest.h>

#include "games/slots/heist/RulesTestBoards.h"

namespace gh::stone_sage {
namespace {

constexpr double kTotalBet = 50;
const Stake kStake{.totalBet = kTotalBet, .lines = 50};

// Cells are numbered down each reel, five to a reel from the left: cell 13 is on reel 2, fourth in
// its column. `cells` overrides the background symbols.
Board Board25(std::initializer_list<std::pair<int, int>> cells) {
    return heist::FilledBoard({Drum, Token, Weapon, Spear, Soldier}, cells);
}

// Line 1 is the middle row: cells 2, 7, 12, 17, 22.
Board OnLineOne(std::array<int, 5> symbols) {
    return Board25({{2, symbols[0]}, {7, symbols[1]}, {12, symbols[2]}, {17, symbols[3]}, {22, symbols[4]}});
}

HeistAward Judge(const Board& board, const std::vector<double>& values = {}, RespinPlace respin = {},
                 const ServerPays& server = {}) {
    return StoneSage_WinCalculate(server).AwardCal(board, values, kStake, respin, false);
}

TEST(StoneSageRules, LinesPayTimesTheTotalBet) {
    struct Case {
        std::array<int, 5> line;
        double win;
    };
    // A run counts from the first reel and stops at the first symbol that breaks it: Spear, Wild,
    // Spear, Q, Spear is three spears, 1.2 * 50 = 60, and the last spear adds nothing.
    const Case cases[] = {
        {{J, J, Wild, J, K}, 0.2 * kTotalBet},  // four, a wild among them
        {{Soldier, Soldier, Soldier, Soldier, Soldier}, 20 * kTotalBet},
        {{Spear, Wild, Spear, Q, Spear}, 1.2 * kTotalBet},
        {{Wild, J, J, J, J}, 0},  // a wild on the first reel is the line's symbol, and wilds pay nothing
        {{Peach, J, J, J, J}, 0},
        {{StoneSage, J, J, J, J}, 0},
        {{J, J, Scatter, J, J}, 0},
        {{J, J, K, K, K}, 0},
    };
    for (const Case& test : cases) {
        const HeistAward award = Judge(OnLineOne(test.line));
        EXPECT_DOUBLE_EQ(award.outcome.Total(), test.win) << test.line[0] << ' ' << test.line[1];
        if (test.win > 0) {
            ASSERT_EQ(award.outcome.wins.size(), 1u);
            EXPECT_EQ(award.outcome.wins[0].line, 1);
        }
    }

    // Line 1 of wilds alone pays nothing, but lines 9 and 12 cross it from the drums of reel 0: four drums each.
    const HeistAward wilds = Judge(OnLineOne({Wild, Wild, Wild, Wild, Wild}));
    ASSERT_EQ(wilds.outcome.wins.size(), 2u);
    EXPECT_EQ(wilds.outcome.wins[0].line, 9);
    EXPECT_EQ(wilds.outcome.wins[1].line, 12);
    EXPECT_DOUBLE_EQ(wilds.outcome.Total(), 2 * 0.5 * kTotalBet);
}

TEST(StoneSageRules, ScattersPayOnlyByAFullServerTable) {
    const Board board = Board25({{0, Scatter}, {11, Scatter}, {23, Scatter}});
    const HeistAward local = Judge(board);
    EXPECT_TRUE(local.outcome.scatters.isWin);
    EXPECT_EQ(local.outcome.scatters.amount, 0);
    // Cells 0, 11 and 23 lie on reels 0, 2 and 4, so the running count goes 1, 1, 2, 2, 3.
    EXPECT_EQ(local.outcome.scatters.upToReel, (std::vector{1, 1, 2, 2, 3}));

    // Three scatters look up key 110 + 3 = 113. The filler keys, 1000 to 1079, bring the table to
    // 81 entries without touching a scatter's key.
    ServerPays server{{113, 5}};
    for (int key = 1000; server.size() < 81; ++key) {
        server[key] = 0;
    }
    const Stake stake{.totalBet = 2, .lines = 50, .multiplier = 3};
    const auto calculator = StoneSage_WinCalculate(server);
    // 5 times the bet of 2 times the multiplier of 3; the next call ignores the multiplier, as its
    // flag is false.
    EXPECT_EQ(calculator.AwardCal(board, {}, stake, {}, true).outcome.scatters.amount, 30);
    EXPECT_EQ(calculator.AwardCal(board, {}, stake, {}, false).outcome.scatters.amount, 10);
    // With 80 entries left the scatters pay nothing, though key 113 is still there.
    server.erase(1000);
    EXPECT_EQ(StoneSage_WinCalculate(server).AwardCal(board, {}, stake, {}, true).outcome.scatters.amount, 0);
}

TEST(StoneSageRules, EveryMonkeyTakesEveryPeach) {
    std::vector<double> values(heist::kCells);
    values[6] = 5;
    values[13] = 10;
    values[3] = 99;  // no peach there
    const HeistAward award = Judge(Board25({{0, StoneSage}, {24, StoneSage}, {6, Peach}, {13, Peach}}), values);
    ASSERT_EQ(award.strongrooms.size(), 2u);
    EXPECT_EQ(award.blue.cells, (Cells{0, 24}));
    // Each monkey takes the sum of all peaches, 5 + 10, rather than a share of it, so two monkeys
    // make 30.
    EXPECT_EQ(award.blue.each, 15);
    EXPECT_EQ(award.blue.total, 30);
    EXPECT_TRUE(award.steal);
    EXPECT_EQ(award.outcome.Total(), 30);

    const HeistAward noPeach = Judge(Board25({{0, StoneSage}, {24, StoneSage}}), values);
    EXPECT_EQ(noPeach.blue.total, 0);
    EXPECT_FALSE(noPeach.steal);
    const HeistAward noMonkey = Judge(Board25({{6, Peach}}), values);
    EXPECT_EQ(noMonkey.strongrooms.size(), 1u);
    EXPECT_FALSE(noMonkey.steal);
}

TEST(StoneSageRules, TheRedMonkeyCollectsOnRespinSpinsAndClimbs) {
    std::vector<double> values(heist::kCells);
    values[13] = 4;
    values[21] = 6;
    const Board board = Board25({{7, RedStoneSage}, {13, Peach}, {21, Peach}});

    const HeistAward outside = Judge(board, values);
    EXPECT_TRUE(outside.red.path.empty());  // no respin runs
    EXPECT_FALSE(outside.steal);

    const HeistAward first = Judge(board, values, {.runs = true, .step = 0, .steps = 3});
    // The climb goes from cell 7 to cell 5, the first of reel 1. Step 0 moves the monkey and
    // counts as a steal, but collects nothing yet.
    EXPECT_EQ(first.red.path, (Cells{7, 6, 5}));
    EXPECT_EQ(first.red.amount, 0);
    EXPECT_TRUE(first.steal);

    const HeistAward later = Judge(board, values, {.runs = true, .step = 2, .steps = 3});
    EXPECT_EQ(later.red.amount, 10);
    EXPECT_EQ(later.outcome.Total(), 0);  // the calculator leaves the red monkey's take out

    // A monkey already at the end of its climb still gets a path of two entries, the same cell
    // twice.
    EXPECT_EQ(Judge(Board25({{5, RedStoneSage}}), {}, {.runs = true}).red.path, (Cells{5, 5}));
}

}  // namespace
}  // namespace gh::stone_sage
