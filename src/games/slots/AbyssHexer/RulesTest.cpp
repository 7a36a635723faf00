#include "games/slots/AbyssHexer/Rules.h"

#include <gtest/gtest.h>

namespace gh::abyss_hexer {
namespace {

constexpr int W = Wild;
constexpr int S = Scatter;
constexpr int O = BBall;
constexpr int P = PBall;

// Line 1 is the middle row.
Board WithMiddleRow(std::initializer_list<int> middle) {
    return BoardFromRows({{K, A, Witch, A, K}, middle, {A, Witch, K, Witch, A}});
}

TEST(AbyssHexerRules, ALineReadsOnAsTheFirstSymbolAfterItsWildsOrPaysAsTheWilds) {
    struct Case {
        std::initializer_list<int> middle;
        int symbol;
        int count;
        double pay;
    };
    const Case kCases[] = {
        {{J, J, J, K, A}, J, 3, 10},
        {{W, J, J, W, K}, J, 4, 25},
        {{W, W, W, J, K}, Wild, 3, 50},  // the wilds alone pay 50 against Jx4's 25
        {{W, W, J, J, J}, J, 5, 150},
        {{W, W, W, W, W}, Wild, 5, 1000},
        {{W, W, W, Princess, K}, Princess, 4, 50},  // a tie pays as the symbol
        {{W, W, W, W, J}, Wild, 4, 200},            // the wilds' 200 against Jx5's 150
        {{W, W, W, S, J}, Wild, 3, 50},             // a scatter ends the wilds' run, which pays on its own
        {{W, W, W, O, J}, Wild, 3, 50},             // so does an orb
        {{W, J, J, K, K}, J, 3, 10},                // after the switch another symbol ends the run
        {{S, J, J, J, J}, 0, 0, 0},
        {{O, J, J, J, J}, 0, 0, 0},
        {{J, J, S, J, J}, 0, 0, 0},
        {{W, S, J, J, J}, 0, 0, 0},
        {{W, W, P, J, J}, 0, 0, 0},
    };
    for (const Case& line : kCases) {
        const Outcome outcome = Evaluate(WithMiddleRow(line.middle), {.totalBet = 2, .lines = 1});
        SCOPED_TRACE(testing::Message() << "symbol " << line.symbol << " x" << line.count);
        if (line.pay == 0) {
            EXPECT_TRUE(outcome.wins.empty());
            continue;
        }
        ASSERT_EQ(outcome.wins.size(), 1u);
        EXPECT_EQ(outcome.wins[0].symbol, line.symbol);
        EXPECT_EQ(outcome.wins[0].count, line.count);
        EXPECT_EQ(outcome.wins[0].amount, line.pay * 2);
    }
}

// Worked by hand: line 2 (the top row) Witch x3 pays 20 and line 3 (the bottom row) Logo x5 1000; line 14
// (rows 0 1 0 1 0) Witch, Witch, Witch, Q pays 20 more. With 25 lines at 0.04 a line in a free game with a
// multiplier of 3: (20 + 1000 + 20) x 0.04 x 3.
TEST(AbyssHexerRules, EveryPlayedLineAddsUpAtTheLineBetAndTheFreeGamesMultiplier) {
    const Board board = BoardFromRows({
        {Witch, Witch, Witch, J, K},
        {J, Witch, Princet, Q, K},
        {Logo, Logo, Logo, Logo, Logo},
    });
    EXPECT_NEAR(Evaluate(board, {.totalBet = 1, .lines = 25, .multiplier = 3}).Total(), 1040 * 0.04 * 3, 1e-9);
}

TEST(AbyssHexerRules, ScattersCountRunningOverTheReels) {
    const Board board = BoardFromRows({{K, A, J, A, K}, {S, A, S, A, K}, {A, J, K, J, S}});
    EXPECT_EQ(ScatterAxis(board), (std::array<int, 5>{1, 1, 2, 2, 3}));
    EXPECT_EQ(FreeSpinsFor(2), 0);
    EXPECT_EQ(FreeSpinsFor(3), 7);
    EXPECT_EQ(FreeSpinsFor(4), 12);
    EXPECT_EQ(FreeSpinsFor(5), 20);
}

TEST(AbyssHexerRules, OrbsCarryTheirMultipliersAndThoseAfterTheExtraReel) {
    // Orbs on cells 2, 4 and 10, purple ones on 4 and 10: the last purple orb counts.
    const Board purple = BoardFromRows({{K, A, J, A, K}, {A, P, A, P, K}, {O, J, K, J, A}});
    const Orbs plain = OrbCal(purple, std::vector<int>(kCells, 5));
    EXPECT_EQ(plain.purplePostion, 10);
    ASSERT_EQ(plain.orbCount(), 3);
    EXPECT_EQ(plain.orbPositionRate[0].cell, 2);
    EXPECT_FALSE(plain.orbPositionRate[0].after);
    EXPECT_EQ(plain.countRate, 0);
    EXPECT_TRUE(plain.StartsFeature());

    std::vector<int> multipliers(2 * kCells, 1);
    multipliers[2] = 5;
    multipliers[2 + kCells] = 20;
    multipliers[4 + kCells] = 7;
    multipliers[10 + kCells] = 3;
    const Orbs feature = OrbCal(purple, multipliers);
    EXPECT_EQ(feature.orbPositionRate[0].multiplier, 5);
    EXPECT_EQ(feature.orbPositionRate[0].after, 20);
    EXPECT_EQ(feature.maxRate, 20);
    EXPECT_EQ(feature.countRate, 30);

    const Board five = BoardFromRows({{O, A, O, A, O}, {A, O, A, O, K}, {K, J, K, J, A}});
    EXPECT_FALSE(OrbCal(five, std::vector<int>(kCells, 2)).StartsFeature());
    const Board six = BoardFromRows({{O, A, O, A, O}, {A, O, A, O, K}, {K, O, K, J, A}});
    EXPECT_TRUE(OrbCal(six, std::vector<int>(kCells, 2)).StartsFeature());

    EXPECT_EQ(SizeClass(2), 0);
    EXPECT_EQ(SizeClass(3), 1);
    EXPECT_EQ(SizeClass(9), 2);
    EXPECT_EQ(SizeClass(29), 3);
    EXPECT_EQ(SizeClass(30), 4);
    // A total of 30 to 49 keeps the fourth size.
    EXPECT_EQ(TotalSizeClass(9), 2);
    EXPECT_EQ(TotalSizeClass(30), 3);
    EXPECT_EQ(TotalSizeClass(49), 3);
    EXPECT_EQ(TotalSizeClass(50), 4);
}

}  // namespace
}  // namespace gh::abyss_hexer
