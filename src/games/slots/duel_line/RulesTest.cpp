#include "games/slots/duel_line/Rules.h"

#include <gtest/gtest.h>

namespace gh::duel_line {
namespace {

constexpr int S = Scatter;
constexpr int W = Wild;
constexpr int M = Middle1;

// Below the top row each reel holds one symbol of its own, so no line that keeps off the top row has a run.
constexpr std::initializer_list<int> kPlainRow{J, Q, K, A, M};

// Line 1 is the top row.
Board TopRow(std::initializer_list<int> top) {
    return BoardFromRows({top, kPlainRow, kPlainRow, kPlainRow, kPlainRow});
}

// A line bet of 1 on line 1 alone.
DuelAward OnLineOne(std::initializer_list<int> top, std::vector<int> duels = {}) {
    return AwardCal(TopRow(top), duels, {.totalBet = 1, .lines = 1}, {}, kPays);
}

TEST(DuelLineRules, LinesPayFromTheLeftWithTheDuelMultipliersAdded) {
    struct Case {
        const char* board;
        std::initializer_list<int> top;
        std::vector<int> duels;
        double win;
    };
    const Case cases[] = {
        {"three jacks", {J, J, J, K, K}, {}, 5},
        {"a wild takes the symbol after it", {W, W, W, W, J}, {}, 50},
        {"five wilds pay their own row", {W, W, W, W, W}, {}, 1000},
        {"a scatter ends the run", {J, J, S, J, J}, {}, 0},
        {"a line that starts on a scatter", {S, J, J, J, J}, {}, 0},
        // Q, duel x3, Q, duel x2, Q: five queens, 100, times 3 + 2.
        {"two duel reels", {Q, A, Q, K, Q}, {0, 3, 0, 2, 0}, 100 * 5},
        // Three duel reels then K, K: five kings (150) beat three duel wilds (100), times 2 + 3 + 4.
        {"kings beat three duel wilds", {A, A, A, K, K}, {2, 3, 4, 0, 0}, 150 * 9},
        // Nothing but duel reels: the wild row, 1000, times the sum.
        {"five duel reels", {J, Q, K, A, J}, {2, 3, 4, 5, 8}, 1000 * 22},
        // 11, duel, duel and a scatter: three cells ending on the duel wild, whose row is 0, and only two duel wilds.
        {"a run that ends on two duel wilds", {W, J, Q, S, J}, {0, 3, 4}, 0},
        // Duel, duel, 11 and a scatter: three of symbol 11, 100, times 3 + 4.
        {"a run that ends on the wild", {J, Q, W, S, J}, {3, 4}, 100 * 7},
        // Three duel wilds after a middle symbol: the symbol's five (250) against the wild row's three (100).
        {"three duel wilds inside a run", {M, J, Q, K, M}, {0, 2, 2, 2}, 250 * 6},
    };
    for (const Case& test : cases) {
        EXPECT_DOUBLE_EQ(OnLineOne(test.top, test.duels).outcome.Total(), test.win) << test.board;
    }
}

TEST(DuelLineRules, TheLineBetIsTheTotalBetOverTheLines) {
    const Board board = TopRow({High2, High2, High2, J, Q});
    const DuelAward award = AwardCal(board, {}, {.totalBet = 50, .lines = 25}, {}, kPays);
    ASSERT_EQ(award.outcome.wins.size(), 1u);
    EXPECT_EQ(award.outcome.wins[0].line, 1);
    EXPECT_DOUBLE_EQ(award.outcome.wins[0].amount, 75 * 2);
}

// A duel list shorter than the reels, as a broadcast may send, leaves the others plain.
TEST(DuelLineRules, AShortDuelListLeavesTheLaterReelsPlain) {
    const DuelAward award = OnLineOne({J, J, J, J, J}, {0, 5});
    EXPECT_TRUE(award.duel);
    EXPECT_EQ(award.DuelReels(), 1);
    EXPECT_DOUBLE_EQ(award.outcome.Total(), 50 * 5);
    EXPECT_FALSE(OnLineOne({J, J, J, J, J}, {0, -3}).duel);
}

TEST(DuelLineRules, TheSoundCueIsTheBestHighSymbolThatWon) {
    EXPECT_EQ(OnLineOne({J, J, J, K, K}).specialSound, 0);
    EXPECT_EQ(OnLineOne({High1, High1, High1, K, K}).specialSound, 2);
    EXPECT_EQ(OnLineOne({High2, High2, High2, K, K}).specialSound, 3);
    const Board board =
        BoardFromRows({{Top, Top, Top, J, Q}, {High1, High1, High1, J, Q}, kPlainRow, kPlainRow, kPlainRow});
    EXPECT_EQ(AwardCal(board, {}, {.totalBet = 2, .lines = 2}, {}, kPays).specialSound, 4);
}

ServerPays TableOf(std::size_t entries) {
    ServerPays table;
    for (int key = 0; std::ssize(table) < static_cast<std::ptrdiff_t>(entries) - 3; ++key) {
        table[1000 + key] = 0;
    }
    table[PayKey(Scatter, 2)] = 1;
    table[PayKey(Scatter, 3)] = 5;
    table[PayKey(Scatter, 4)] = 20;
    return table;
}

TEST(DuelLineRules, ScattersPayTheTotalBetFromTheServerTableAboveEightyEntries) {
    // Scatters on reels 0, 1 and 3, and one on reel 2, which a duel takes away.
    const Board board =
        BoardFromRows({{S, J, S, K, Q}, {Q, S, K, S, J}, {J, Q, A, K, Q}, {K, A, J, Q, A}, {A, K, Q, J, K}});
    const Stake stake{.totalBet = 10, .lines = 25};
    const auto scatters = [&](std::size_t entries, std::vector<int> duels = {}, double multiplier = 1) {
        return AwardCal(board, duels, stake, {}, ScatterPays(TableOf(entries)), multiplier);
    };
    EXPECT_EQ(scatters(81).outcome.scatters.Count(), 4);
    EXPECT_DOUBLE_EQ(scatters(81).outcome.scatters.amount, 10 * 20);
    EXPECT_DOUBLE_EQ(scatters(81, {}, 3).outcome.scatters.amount, 10 * 20 * 3);
    EXPECT_DOUBLE_EQ(scatters(81, {0, 0, 4}).outcome.scatters.amount, 10 * 5);
    // The built-in table pays no scatter, but three still start the free spins.
    const DuelAward builtIn = scatters(80);
    EXPECT_DOUBLE_EQ(builtIn.outcome.scatters.amount, 0);
    EXPECT_TRUE(builtIn.scatterTrigger);
    // Two pay, and start nothing.
    const DuelAward two = scatters(81, {0, 0, 4, 4});
    EXPECT_TRUE(two.outcome.scatters.isWin);
    EXPECT_FALSE(two.scatterTrigger);
    EXPECT_DOUBLE_EQ(two.outcome.scatters.amount, 10 * 1);
}

TEST(DuelLineRules, OnceAReelScattersCountOnceAndPayNothing) {
    const DuelRules rules{.scatterOncePerReel = true, .scattersPay = false};
    const Board board =
        BoardFromRows({{S, J, S, K, Q}, {S, Q, K, A, J}, {J, Q, A, K, Q}, {K, A, J, Q, A}, {A, K, Q, J, K}});
    const DuelAward twoReels = AwardCal(board, {}, {.totalBet = 10, .lines = 25}, rules, ScatterPays(TableOf(90)));
    EXPECT_EQ(twoReels.outcome.scatters.Count(), 2);
    EXPECT_EQ(twoReels.outcome.scatters.UpTo(0), 1);
    EXPECT_FALSE(twoReels.scatterTrigger);
    EXPECT_DOUBLE_EQ(twoReels.outcome.Total(), 0);
}

}  // namespace
}  // namespace gh::duel_line
