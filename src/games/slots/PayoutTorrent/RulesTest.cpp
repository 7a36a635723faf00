/*
 * Checks AwardCal's totals on hand-built boards with one line staked, first varying the middle row
 * and the buff type, then the number of bombs.
 */
#include "games/slots/PayoutTorrent/Rules.h"

#include <gtest/gtest.h>

namespace gh::payout_torrent {
namespace {

constexpr int W = Wild;
constexpr int P = PTA;

// A line bet of 1 on the middle row alone.
double OnLineOne(std::initializer_list<int> middle, int freeType = 0) {
    const Board board = BoardFromRows({{BAR, TNT, BAR, TNT, BAR}, middle, {TNT, BAR, TNT, BAR, TNT}});
    return AwardCal(board, {.totalBet = 1, .lines = 1}, Buffs::Of(freeType), {}).outcome.Total();
}

TEST(PayoutTorrentRules, PricesALine) {
    EXPECT_EQ(OnLineOne({W, W, R7, R7, Grenade}), 100);
    EXPECT_EQ(OnLineOne({W, W, W, W, W}), 10000);
    // Four wilds' 2000 beats the 1000 of five R777 with the wilds standing in.
    EXPECT_EQ(OnLineOne({W, W, W, W, R777}), 2000);
    EXPECT_EQ(OnLineOne({W, W, P, W, W}), 10);
    // A run starts at the first cell, so four wilds after a scatter pay nothing.
    EXPECT_EQ(OnLineOne({Scatter, W, W, W, W}), 0);
}

TEST(PayoutTorrentRules, BuffsMultiply) {
    EXPECT_EQ(OnLineOne({W, W, W, R7, R7}, 2), 500 * 6);
    EXPECT_EQ(OnLineOne({R7, W, R7, W, TNT}, 4), 100 * 4);
    EXPECT_EQ(OnLineOne({R7, W, R7, W, TNT}, 7), 100 * 4 * 3);
    EXPECT_EQ(OnLineOne({R7, W, R7, W, TNT}, 1), 100);
    EXPECT_EQ(OnLineOne({R7, W, R7, W, TNT}, 8), 100);
}

TEST(PayoutTorrentRules, ABurstPaysByItsBombs) {
    const auto withBombs = [](int bombs, int freeType = 0) {
        Board board = BoardFromRows({{BAR, TNT, BAR, TNT, BAR}, {R7, R7, TNT, BAR, TNT}, {TNT, BAR, TNT, BAR, TNT}});
        // Filling backwards from the last cell leaves both sevens in place for up to eight bombs.
        std::fill_n(board.rbegin(), bombs, P);
        return AwardCal(board, {.totalBet = 2, .lines = 1}, Buffs::Of(freeType), {3, 7, 20}).outcome.Total();
    };
    // Two sevens pay 2 x 2 throughout.
    EXPECT_EQ(withBombs(4), 4);
    EXPECT_EQ(withBombs(5), 4 + 2 * 3);
    // Seven bombs take the third pay, 20, times the bet of 2; x3 then triples the line win too.
    EXPECT_EQ(withBombs(7, 3), (4 + 2 * 20) * 3);
    EXPECT_EQ(withBombs(8), 4) << "the server's list is too short";
}

}  // namespace
}  // namespace gh::payout_torrent
