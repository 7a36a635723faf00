/*
 * Plays hand-built boards through `AwardCal` and compares the amounts with pays worked out by
 * hand. Except in the last test the server's table is empty, so the game's own pays apply. The
 * last test grows that table entry by entry count to find where lines and scatters change over.
 */
#include "games/slots/side_bonus/Rules.h"

#include <gtest/gtest.h>

namespace gh::side_bonus {
namespace {

// Two pay symbols of both games: TimberFiesta's backpack and helmet, HarborSkipper's boat and fish.
constexpr int Top = 1;
constexpr int Kettle = 2;
constexpr int Fourth = 4;
constexpr int Fifth = 5;
constexpr int Sixth = 6;
constexpr int W = Wild;
constexpr int S = Scatter;
// Lines switch to the server's table at 61 entries, scatters at 81; between the two the sources
// are mixed.
constexpr ServerTableSizes kTimberFiesta{61, 81};

// Line 1 is the middle row; 25 lines at 1 each.
SideBonusAward OnLineOne(std::initializer_list<int> middle, const Stake& stake = {.totalBet = 25, .lines = 25}) {
    // The outer rows hold low symbols that make no run of three along their own row. Zigzag lines
    // can still win, as 8, W, 8 does when the middle row has a wild in its second cell.
    const Board board = BoardFromRows({{8, 9, 8, 9, 10}, middle, {9, 10, 9, 8, 9}});
    return SideBonusCalculator({}, kTimberFiesta).AwardCal(board, stake, false, {});
}

double LineOne(std::initializer_list<int> middle) {
    const auto wins = OnLineOne(middle).outcome.wins;
    return wins.empty() || wins.front().line != 1 ? 0 : wins.front().amount;
}

TEST(SideBonusRules, TheFirstCellDecidesAndAWildDoublesOnce) {
    struct Case {
        std::initializer_list<int> middle;
        double win;
    };
    // With a line bet of 1 the expected win is simply the pay times the wild's doubling. In the
    // first case Top, Top, W, Top is a run of four, which pays 250 and is doubled to 500; Kettle
    // ends it.
    const Case cases[] = {
        {{Top, Top, W, Top, Kettle}, 2 * 250},
        {{Top, W, W, Kettle, Kettle}, 2 * 50},  // doubled, not tripled
        {{W, Top, Top, Top, Top}, 0},           // a wild can't start a run
        {{S, Top, Top, Top, Top}, 0},
        {{L_Bonus, Top, Top, Top, Top}, 0},
        {{R_Bonus, Top, Top, Top, Top}, 0},
        {{Fourth, Fourth, Fifth, Top, Top}, 0},  // two helmets pay nothing
        {{Kettle, Kettle, Fifth, Top, Top}, 3},
        {{Top, Top, Top, Top, Top}, 5000},
        // The harbour's fish: a run of three with an octopus pays 2 x 10; two fish before it pay nothing.
        {{Fourth, W, Fourth, Kettle, Sixth}, 2 * 10},
        {{Fourth, Fourth, Kettle, W, Fourth}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineOne(c.middle), c.win);
    }
}

TEST(SideBonusRules, ScattersPayTheTotalBetFromTwo) {
    // The multiplier also decides the free-game flag: above 1 the board is judged as a free game.
    const auto scatterWin = [](const Board& board, double multiplier) {
        const Stake stake{.totalBet = 25, .lines = 25, .multiplier = multiplier};
        return SideBonusCalculator({}, kTimberFiesta).AwardCal(board, stake, multiplier > 1, {}).outcome.scatters;
    };
    const Scatters one = scatterWin(BoardFromRows({{8, S, 9, 8, 9}, {9, 8, 10, 9, 8}, {10, 9, 8, 10, 9}}), 1);
    EXPECT_FALSE(one.isWin);
    EXPECT_EQ(one.amount, 0);
    const Scatters two = scatterWin(BoardFromRows({{8, S, 9, S, 9}, {9, 8, 10, 9, 8}, {10, 9, 8, 10, 9}}), 1);
    EXPECT_EQ(two.amount, 25);
    // A running count, reel by reel: the scatters on the second and fourth reels raise it to 1 and
    // then 2.
    EXPECT_EQ(two.upToReel, (std::vector{0, 1, 1, 2, 2}));
    // Four in a free game at three times: 20 x 25 x 3.
    const Scatters four = scatterWin(BoardFromRows({{S, S, 9, S, S}, {9, 8, 10, 9, 8}, {10, 9, 8, 10, 9}}), 3);
    EXPECT_EQ(four.amount, 20 * 25 * 3);
    // Six have no pay.
    EXPECT_EQ(scatterWin(BoardFromRows({{S, S, 9, S, S}, {9, S, 10, S, 8}, {10, 9, 8, 10, 9}}), 1).amount, 0);
}

TEST(SideBonusRules, AFreeGameMultipliesALine) {
    // The wild's doubling and the stake's multiplier both apply: a run of three pays 50, doubled
    // to 100, then tripled to 300.
    const Stake stake{.totalBet = 25, .lines = 25, .multiplier = 3};
    const Board board = BoardFromRows({{8, 9, 8, 9, 10}, {Top, W, Top, Kettle, Kettle}, {9, 10, 9, 8, 9}});
    const Outcome outcome = SideBonusCalculator({}, kTimberFiesta).AwardCal(board, stake, true, {}).outcome;
    ASSERT_FALSE(outcome.wins.empty());
    EXPECT_EQ(outcome.wins[0].line, 1);
    EXPECT_EQ(outcome.wins[0].amount, 2 * 50 * 3);
}

TEST(SideBonusRules, TheSidesWinWhatTheServerSaysAndNothingInAFreeGame) {
    // Six left symbols, one more than a side counts, and a single right one. No line or scatter
    // wins here, so the total is the sides' wins alone.
    const Board board = BoardFromRows({
        {L_Bonus, L_Bonus, L_Bonus, 8, R_Bonus},
        {L_Bonus, 9, L_Bonus, 10, 8},
        {9, L_Bonus, 10, 8, 9},
    });
    const SideBonusValues values{.left = 2000, .right = 300, .leftWin = 2000, .rightWin = 60};
    const Stake stake{.totalBet = 25, .lines = 25};
    const SideBonusAward award = SideBonusCalculator({}, kTimberFiesta).AwardCal(board, stake, false, values);
    // `cells` keeps all six, while `Count()` stops at five.
    EXPECT_EQ(award.left.cells.size(), 6);
    EXPECT_EQ(award.left.Count(), 5);
    EXPECT_EQ(award.left.win, 2000);
    EXPECT_EQ(award.right.win, 60);
    EXPECT_EQ(award.outcome.Total(), 2060);

    // Same board and values; only the free-game flag differs, and it alone brings the total to 0.
    const SideBonusAward free = SideBonusCalculator({}, kTimberFiesta).AwardCal(board, stake, true, values);
    EXPECT_EQ(free.outcome.Total(), 0);
    EXPECT_FALSE(free.left.IsWin());

    // What the dealer pays: a fifth of the value for each symbol, five at most.
    EXPECT_EQ(SideBonusWin(300, 1), 60);
    EXPECT_EQ(SideBonusWin(2000, 6), 2000);
    EXPECT_EQ(SideBonusWin(2000, 0), 0);
}

TEST(SideBonusRules, EachGameTakesTheServersTableFromItsOwnSize) {
    const Board board = BoardFromRows({{8, S, 9, S, 9}, {Top, Top, Top, 9, 8}, {10, 9, 8, 10, 9}});
    const auto total = [&](ServerTableSizes sizes, std::size_t entries) {
        // Two real pays, then zero entries until the table has the wanted size, so only its length
        // changes between calls.
        ServerPays server{{PayKey(Top, 3), 7}, {PayKey(S, 2), 3}};
        for (int key = 1000; server.size() < entries; ++key) {
            server[key] = 0;
        }
        // With one line and a total bet of 1, the total is the line's pay plus the scatters' pay.
        return SideBonusCalculator(server, sizes)
            .AwardCal(board, {.totalBet = 1, .lines = 1}, false, {})
            .outcome.Total();
    };
    // Both sizes are equal here, so lines and scatters change over together: 80 entries leave both
    // on the game's own pays, and 81 move both.
    const ServerTableSizes harborSkipper{81, 81};
    EXPECT_EQ(total(kTimberFiesta, 60), 50 + 1);
    EXPECT_EQ(total(kTimberFiesta, 61), 7 + 1);  // the lines take it, not yet the scatters
    EXPECT_EQ(total(kTimberFiesta, 81), 7 + 3);
    EXPECT_EQ(total(harborSkipper, 80), 50 + 1);
    EXPECT_EQ(total(harborSkipper, 81), 7 + 3);
}

}  // namespace
}  // namespace gh::side_bonus
