#include "games/slots/DuchessBloom/Rules.h"

#include <gtest/gtest.h>

namespace gh::duchess_bloom {
namespace {

constexpr int W = Wild;
constexpr int S = Scatter;
constexpr int R = Hight;
constexpr int G = Hight_s;
constexpr int P = Respin;

// Line 1 is the middle row.
Board WithMiddleRow(std::initializer_list<int> middle) {
    return BoardFromRows({{K, A, Witch, A, K}, middle, {A, Witch, K, Witch, A}});
}

TEST(DuchessBloomRules, ALineReadsOnAsTheFirstSymbolAfterItsWildsOrPaysAsTheWilds) {
    struct Case {
        std::initializer_list<int> middle;
        int symbol;
        int count;
        double win;
    };
    const Case kCases[] = {
        {{W, W, W, Q, K}, Wild, 3, 50},       // the wilds alone pay 50 against Qx4's 20
        {{W, W, Q, Q, Q}, Q, 5, 100},         // two wilds pay nothing alone
        {{W, W, W, Beast, K}, Beast, 4, 50},  // a tie pays as the symbol
        {{W, W, W, W, W}, Wild, 5, 1000},
        {{Logo, W, Logo, W, Beauty}, Logo, 4, 200},
        {{Q, W, K, Q, Q}, 0, 0, 0},
        {{S, Q, Q, Q, Q}, 0, 0, 0},
        {{R, Q, Q, Q, Q}, 0, 0, 0},
        {{W, W, G, Q, Q}, 0, 0, 0},  // a rose ends the line and stands in for nothing
        {{W, W, W, P, Q}, Wild, 3, 50},
        {{W, W, W, W, Q}, Wild, 4, 200},  // Wildx4 200 against Qx5's 100
        {{W, W, W, W, S}, Wild, 4, 200},  // a scatter ends the wilds' run
        {{W, Q, W, Q, K}, Q, 4, 20},      // the wilds on both sides of the first Q stand in for it
        {{W, W, Logo, W, W}, Logo, 5, 1000},
    };
    for (const Case& line : kCases) {
        const Outcome outcome = Evaluate(WithMiddleRow(line.middle), {.totalBet = 1, .lines = 1});
        SCOPED_TRACE(testing::Message() << "symbol " << line.symbol << " x" << line.count);
        if (line.win == 0) {
            EXPECT_TRUE(outcome.wins.empty());
            continue;
        }
        ASSERT_EQ(outcome.wins.size(), 1u);
        EXPECT_EQ(outcome.wins[0].symbol, line.symbol);
        EXPECT_EQ(outcome.wins[0].count, line.count);
        EXPECT_EQ(outcome.wins[0].amount, line.win);
    }
}

// Worked by hand: line 2 (the top row) Witch x3 pays 10, line 3 (the bottom row) Beauty x5 500, line 14 (rows
// 0 1 0 1 0) Witch, Witch, Witch, A 10; line 4 (0 1 2 1 0) and line 12 (0 1 1 1 0) stop after two Witches. At a line
// bet of 2 in a free game with a multiplier of 3 that is (10 + 500 + 10) x 2 x 3.
TEST(DuchessBloomRules, EveryPlayedLineAddsUpAtTheLineBetAndTheFreeGamesMultiplier) {
    const Board board = BoardFromRows({
        {Witch, Witch, Witch, Q, K},
        {Q, Witch, Beast, A, K},
        {Beauty, Beauty, Beauty, Beauty, Beauty},
    });
    const Outcome outcome = Evaluate(board, {.totalBet = 50, .lines = 25, .multiplier = 3});
    EXPECT_EQ(outcome.Total(), (10 + 500 + 10) * 2 * 3);
    EXPECT_EQ(Evaluate(board, {.totalBet = 2, .lines = 1}).Total(), 0) << "only line 1 is played";
    // A free game's multiplier of 0 prices every line at nothing, and the lines still win.
    const Outcome nothing = Evaluate(board, {.totalBet = 50, .lines = 25, .multiplier = 0});
    EXPECT_EQ(nothing.Total(), 0);
    ASSERT_EQ(nothing.wins.size(), std::size_t{3});
    EXPECT_EQ(nothing.wins[1].line, 3);
    EXPECT_EQ(nothing.wins[1].count, 5);
}

TEST(DuchessBloomRules, RosesCountOnTheRunOfReelsFromTheFirst) {
    // Reels 0, 1 and 3 hold roses: the run is two reels long and nothing is awarded.
    const Board gap = BoardFromRows({{R, Q, Q, R, K}, {K, R, A, K, A}, {A, K, K, A, Q}});
    const Roses broken = FlowerCal(gap, std::vector<int>(15, 4));
    EXPECT_EQ(broken.axis, 2);
    EXPECT_EQ(broken.count_Flowe, 2);
    EXPECT_EQ(broken.positionRate.size(), 3u);
    EXPECT_FALSE(broken.Awards());

    // Two gold roses: the later one counts as the gold rose. The respin rose on reel 3 lies on the run.
    const Board run = BoardFromRows({{G, Q, R, P, K}, {R, G, A, K, A}, {A, R, K, A, Q}});
    std::vector<int> multipliers(15, 1);
    multipliers[0] = 5;   // the gold rose on reel 0
    multipliers[1] = 30;  // the rose under it
    multipliers[5] = 6;   // reel 1, bottom
    multipliers[6] = 2;   // reel 2, top
    const Roses roses = FlowerCal(run, multipliers);
    EXPECT_EQ(roses.axis, 4);
    EXPECT_EQ(roses.count_Flowe, 6);
    EXPECT_EQ(roses.TotalRate, 5 + 30 + 1 + 6 + 2 + 1);
    EXPECT_EQ(roses.goldPostion, 4);
    EXPECT_EQ(roses.respinPostion, 9);
    EXPECT_TRUE(roses.GoldAwards());
    EXPECT_TRUE(roses.Respins());
    EXPECT_TRUE(roses.PoolFinale());

    // A gold rose beyond the run pays no gold award, yet five counted roses still close with the pool finale.
    const Board beyond = BoardFromRows({{R, R, R, Q, G}, {R, A, K, K, A}, {A, R, K, A, Q}});
    const Roses far = FlowerCal(beyond, std::vector<int>(15, 2));
    EXPECT_EQ(far.axis, 3);
    EXPECT_EQ(far.count_Flowe, 5);
    EXPECT_EQ(far.goldPostion, 12);
    EXPECT_FALSE(far.GoldAwards());
    EXPECT_TRUE(far.PoolFinale());
    EXPECT_FALSE(broken.PoolFinale()) << "no gold rose";
}

TEST(DuchessBloomRules, ScattersFreeGamesPoolsAndCaptions) {
    const Board board = BoardFromRows({{S, Q, Q, K, K}, {Q, S, A, K, A}, {A, K, K, A, S}});
    const std::array<int, 5> axis = ScatterAxis(board);
    EXPECT_EQ(axis, (std::array<int, 5>{1, 2, 0, 0, 3}));

    EXPECT_EQ(FreeSpinsFor(2, false), 0);
    EXPECT_EQ(FreeSpinsFor(2, true), 3);
    EXPECT_EQ(FreeSpinsFor(3, false), 7);
    EXPECT_EQ(FreeSpinsFor(4, true), 10);
    EXPECT_EQ(FreeSpinsFor(5, false), 15);

    EXPECT_EQ(PoolEntry(4), 0);
    EXPECT_EQ(PoolEntry(5), 1);
    EXPECT_EQ(PoolEntry(12), kPoolCount);
    EXPECT_EQ(PoolEntry(15), kPoolCount);

    EXPECT_EQ(MultiplierBand(1), std::nullopt);
    EXPECT_EQ(MultiplierBand(5), 0);
    EXPECT_EQ(MultiplierBand(6), 1);
    EXPECT_EQ(MultiplierBand(30), 2);
    EXPECT_EQ(MultiplierBand(101), std::nullopt);
}

}  // namespace
}  // namespace gh::duchess_bloom
