/*
 * Prices fixed boards at a start rate of 100, where the bands begin at bets of 8, 16, 32, 64, 80,
 * 120, 240 and 360.
 */
#include "games/slots/Tumblewick/Rules.h"

#include <gtest/gtest.h>

namespace gh::tumblewick {
namespace {

constexpr double kStartRate = 100;

Outcome Judge(const Board& board, int lines, double betUnit, bool freeGame = false) {
    return CalAllBingoLines(board, {lines * betUnit, lines, betUnit}, kStartRate, freeGame);
}

TEST(TumblewickRules, PricesWholeBoardsByBand) {
    const Board different{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_EQ(Judge(different, 8, 1).Total(), 0);
    EXPECT_EQ(Judge(different, 8, 2).Total(), 7500);
    EXPECT_EQ(Judge(different, 8, 45).Total(), 180000);
    EXPECT_EQ(Judge(Board(9, 老虎), 8, 1).Total(), 8 * 20);  // and not all animals either
    // A bet of 32 is band 2: the lines pay 640, the band's bonus is 100 x 100 and the tiger's own
    // 50 x 100.
    EXPECT_EQ(Judge(Board(9, 老虎), 8, 4).Total(), 8 * 4 * 20 + 10000 + 5000);
    EXPECT_EQ(Judge({1, 2, 3, 4, 1, 2, 2, 3, 4}, 8, 1).Total(), 8 * 15);
    EXPECT_EQ(Judge(Board(9, blank), 8, 2).Total(), 0);
    EXPECT_EQ(BandOf(3 * 0.4, 1), 5);
    EXPECT_EQ(BandOf(7.9, kStartRate), std::nullopt);
}

TEST(TumblewickRules, InTheFreeGameAnyLineWithoutABlankPays) {
    const Board board = BoardFromRows({{帳篷, 帳篷, 帳篷}, {帽子, 灰小丑, 帳篷}, {帳篷, blank, 帳篷}});
    // The line of tents pays 1200, the mixed one 50 and the one with the blank nothing; a bet of 3
    // is below every band.
    EXPECT_EQ(Judge(board, 3, 1, true).Total(), 1200 + 50);
    EXPECT_EQ(Judge(Board(9, blank), 8, 1, true).Total(), 250);
    EXPECT_EQ(Judge(Board(9, 老虎), 8, 4, true).Total(), 0);
}

TEST(TumblewickRules, FreeSpinsAddUpAndArePlayedBestSymbolFirst) {
    // Two lines of symbol 7 at 3 spins each make the 6, and one line of symbol 6 makes the 1.
    FreeSpins spins = FreeSpins::WonBy(Judge(BoardFromRows({{7, 7, 7}, {6, 6, 6}, {7, 7, 7}}), 8, 1));
    EXPECT_EQ(spins.counts, (std::array{0, 0, 6, 0, 1}));
    for (int spin = 0; spin < 6; ++spin, spins.CountDown()) {
        EXPECT_EQ(spins.Current(), 2);
    }
    EXPECT_EQ(spins.Current(), 4);
}

}  // namespace
}  // namespace gh::tumblewick
