/*
 * Judges hand-written boards through the public calculator and compares the amounts with products
 * written out by factor. The cases go from one line, to a full board in a free spin, to the choice
 * between the built-in and the server's pays.
 */
#include "games/slots/LadRegentHoard/Rules.h"

#include <gtest/gtest.h>

namespace gh::lad_regent_hoard {
namespace {

constexpr int W = Pharaohx;
constexpr int W3 = PharaohxX3;
constexpr int W4 = PharaohxX4;

// A line bet of 1 on the middle row alone.
Award OnLineOne(std::initializer_list<int> middle, const ServerPays& server = {}) {
    // The outer rows hold no Cobra, so a scatter could only come from the row under test.
    const Board board = BoardFromRows({{J, Q, J, Q, J}, middle, {Q, J, Q, J, Q}});
    return LadRegentHoard_WinCalculate(server).對獎規則試算(board, {.totalBet = 1, .lines = 1});
}

TEST(LadRegentHoardRules, PricesALine) {
    // Four of A pay 20, and the multipliers of the two wilds are multiplied together, not added.
    EXPECT_EQ(OnLineOne({W, W3, A, A, K}).outcome.Total(), 2 * 3 * 20);
    EXPECT_EQ(OnLineOne({Scarab, PharaohxX2, Scarab, W4, Scarab}).outcome.Total(), 2 * 4 * 750);
    EXPECT_EQ(OnLineOne({Bracelet, Bracelet, Q, A, A}).outcome.Total(), 5);
    EXPECT_EQ(OnLineOne({K, K, Q, K, K}).outcome.Total(), 0);
    // The run passes through the wilds to the Cobra and takes its symbol, so the three wilds win
    // nothing.
    EXPECT_EQ(OnLineOne({W, W, W, Cobra, A}).outcome.Total(), 0);
    EXPECT_EQ(OnLineOne({W, W, W, W, W}).outcome.Total(), 0);  // the table has no row for wilds
}

TEST(LadRegentHoardRules, AWholeBoardInAFreeSpin) {
    const Board board = BoardFromRows({
        {Bastet, J, Cobra, Q, Cobra},
        {Anka, W3, Anka, Anka, K},
        {Cobra, Q, Bastet, J, A},
    });
    const Award award =
        LadRegentHoard_WinCalculate().對獎規則試算(board, {.totalBet = 10, .lines = 20, .multiplier = 2});

    std::vector<std::pair<int, double>> lines;
    for (const Win& win : award.outcome.wins) {
        lines.emplace_back(win.line, win.amount);
    }
    // Each: 3 for the wild x 0.5 a line x 2 for the free game. Four ankhs, three cats, two cats twice.
    EXPECT_EQ(lines, (decltype(lines){{1, 3 * 75}, {4, 3 * 50}, {8, 3 * 3}, {15, 3 * 3}}));
    EXPECT_EQ(award.outcome.scatters.amount, 10 * 5);  // never multiplied
    // A running count by reel: Cobras stand on reels one, three and five.
    EXPECT_EQ(award.outcome.scatters.upToReel, (std::vector{1, 1, 2, 2, 3}));
    EXPECT_FALSE(award.wild);  // line 20 has none
}

TEST(LadRegentHoardRules, TheServersTableTakesOverByItsSize) {
    const auto totalWith = [](std::size_t entries) {
        // Both pays differ from the built-in 5, so the total tells which table priced the line and
        // which the scatter.
        ServerPays server{{PayKey(A, 3), 7}, {PayKey(Cobra, 3), 1000}};
        // Pads with zero pays until the size is exact, since the size decides which table is used.
        for (int key = 1000; server.size() < entries; ++key) {
            server[key] = 0;
        }
        const Board board = BoardFromRows({{Cobra, Q, Cobra, Q, Cobra}, {A, A, A, K, K}, {Q, J, Q, J, Q}});
        return LadRegentHoard_WinCalculate(server).對獎規則試算(board, {.totalBet = 1, .lines = 1}).outcome.Total();
    };
    EXPECT_EQ(totalWith(35), 5 + 5);
    EXPECT_EQ(totalWith(36), 7 + 5);
    EXPECT_EQ(totalWith(80), 7 + 5);
    EXPECT_EQ(totalWith(81), 7 + 1000);
}

}  // namespace
}  // namespace gh::lad_regent_hoard
