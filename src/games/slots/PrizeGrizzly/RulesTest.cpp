/*
 * Checks the board scoring, the held reels and the pot shares on hand-built boards whose wins can
 * be worked out from the pay table. WithMiddleRow serves the cases that turn on one row, and
 * BoardFromRows spells out the boards where several rows matter. The pot shares are random, so
 * they are checked by count, sign and sum, not by value.
 */
#include "games/slots/PrizeGrizzly/Rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace gh::prize_grizzly {
namespace {

constexpr int W = Wild;
constexpr int S = Scatter;

// The filler rows hold no wild or scatter, so the middle row alone decides line one, the scatters
// and the held reels.
Board WithMiddleRow(std::initializer_list<int> middle) {
    return BoardFromRows({{J, Q, J, Q, J}, middle, {Q, J, Q, J, Q}});
}

TEST(PrizeGrizzlyRules, PricesALine) {
    const auto onLineOne = [](std::initializer_list<int> middle) {
        // A total bet of 1 on one line makes the line bet 1, so the totals below are the table's
        // pays as they stand.
        return CalAllBingoLines(WithMiddleRow(middle), {.totalBet = 1, .lines = 1}).Total();
    };
    EXPECT_EQ(onLineOne({巡山員, 巡山員, S, A, A}), 5);
    EXPECT_EQ(onLineOne({黃蜂, 黃蜂, S, A, A}), 0);
    EXPECT_EQ(onLineOne({W, K, K, Q, K}), 15);
    // Runs start at the first reel: K and the wild make two, one short of K's shortest pay, and
    // the three Q win nothing.
    EXPECT_EQ(onLineOne({K, W, Q, Q, Q}), 0);
    EXPECT_EQ(onLineOne({臭鼬, W, W, W, 臭鼬}), 1000);
    EXPECT_EQ(onLineOne({W, W, W, S, A}), 0);
}

// Wilds alone pay nothing, but a run of three or more of them still makes its line's record; two make none.
TEST(PrizeGrizzlyRules, ARunOfWildsAloneKeepsItsLineAtNoPay) {
    struct Case {
        std::initializer_list<int> middle;
        int kept;  // the run's length, or 0 for no record
    };
    for (const Case& c : {Case{{W, W, W, S, A}, 3}, Case{{W, W, W, W, W}, 5}, Case{{W, W, S, A, A}, 0},
                          Case{{黃蜂, 黃蜂, S, A, A}, 0}, Case{{巡山員, 巡山員, S, A, A}, 2}}) {
        const Outcome outcome = CalAllBingoLines(WithMiddleRow(c.middle), {.totalBet = 1, .lines = 1});
        ASSERT_EQ(outcome.wins.size(), c.kept > 0 ? 1u : 0u) << c.kept;
        if (c.kept > 0) {
            EXPECT_EQ(outcome.wins[0].line, 1);
            EXPECT_EQ(outcome.wins[0].count, c.kept);
            EXPECT_EQ(outcome.wins[0].amount, c.middle.begin()[0] == W ? 0 : 5);
        }
    }
}

TEST(PrizeGrizzlyRules, ScattersPayByReelsAndAFreeSpinMultipliesEverything) {
    const Board board = BoardFromRows({
        {S, A, K, Q, S},
        {Ten, Ten, Ten, J, S},
        {Nine, K, S, A, Q},
    });
    const Outcome outcome = CalAllBingoLines(board, {.totalBet = 50, .lines = 25, .multiplier = 3});
    ASSERT_EQ(outcome.wins.size(), 1u);
    // The line bet is 50 / 25 = 2, and the three Ten of the middle row pay 5.
    EXPECT_EQ(outcome.wins[0].amount, 2 * 5 * 3);
    EXPECT_EQ(outcome.scatters.amount, 50 * 5 * 3) << "four scatters on three reels";
}

// Two scatters at the far edges pay once the total bet; five in a free spin pay exactly a hundred times it, three
// times over, with nothing lost to rounding. A line beyond those played never pays.
TEST(PrizeGrizzlyRules, ScattersPayTheTotalBetExactlyAndOnlyPlayedLinesCount) {
    const Board edges = BoardFromRows({{S, Q, A, Q, A}, {A, J, K, J, K}, {K, Ten, Nine, Ten, S}});
    EXPECT_EQ(CalAllBingoLines(edges, {.totalBet = 7.5, .lines = 25}).Total(), 7.5);

    const Board fives = BoardFromRows({{S, S, S, S, S}, {A, Q, A, Q, A}, {K, J, K, J, K}});
    // The comparison has no tolerance: 7.5 * 100 * 3 must come out as exactly 2250.
    EXPECT_EQ(CalAllBingoLines(fives, {.totalBet = 0.3 * 25, .lines = 25, .multiplier = 3}).Total(), 2250);

    const Board lineEleven = BoardFromRows({{A, Q, J, Ten, Nine}, {K, Nine, K, Q, A}, {Ten, K, A, J, Q}});
    // The bet grows with the lines, so the line bet stays 1 and three K pay 15 as soon as line
    // eleven is played.
    for (const auto& [lines, won] : {std::pair{10, 0.0}, {11, 15.0}, {25, 15.0}}) {
        EXPECT_EQ(CalAllBingoLines(lineEleven, {.totalBet = 1.0 * lines, .lines = lines}).Total(), won) << lines;
    }
}

TEST(PrizeGrizzlyRules, FreeSpinsAndHeldReels) {
    const auto held = [](const Board& board) {
        std::string reels;
        for (int reel = 0; reel < kGrid.Reels(); ++reel) reels += HoldsReel(board, reel) ? 'H' : '-';
        return reels;
    };
    EXPECT_TRUE(HasThreeWildReels(WithMiddleRow({A, W, W, W, A})));
    EXPECT_FALSE(HasThreeWildReels(WithMiddleRow({W, W, W, A, W})));
    EXPECT_EQ(held(WithMiddleRow({A, W, W, K, A})), "---H-");
    EXPECT_EQ(held(WithMiddleRow({S, S, A, K, A})), "--HHH");
    // Reel 0 shows two scatters and does not count; the singles on reels 1 and 3 hold reel 4.
    EXPECT_EQ(held(BoardFromRows({{S, A, A, A, A}, {S, S, K, S, K}, {Q, Q, Q, Q, Q}})), "----H");
}

TEST(PrizeGrizzlyRules, ThePotsAddUpAndNoneIsNegative) {
    Chance chance;
    // -5 is split as 0, while 0.3 and 1.5 are small enough for the fixed 1 and 2 in the split to
    // bring its clamp into play.
    for (const double amount : {-5.0, 0.0, 0.3, 1.5, 900.0}) {
        for (int game = 0; game < 60; ++game) {
            const int pots = 2 + game % 3;
            const std::vector<double> shares = ScoreScatter(amount, pots, chance);
            ASSERT_EQ(std::ssize(shares), pots);
            EXPECT_GE(std::ranges::min(shares), 0);
            EXPECT_NEAR(std::accumulate(shares.begin(), shares.end(), 0.0), std::max(amount, 0.0), 1e-9);
        }
    }
}

}  // namespace
}  // namespace gh::prize_grizzly
