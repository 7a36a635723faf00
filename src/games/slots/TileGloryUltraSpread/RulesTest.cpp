// Boards worked out by hand from the game's pay rules.
#include "games/slots/TileGloryUltraSpread/Rules.h"

#include <gmock/gmock.h>

#include <map>

#include "core/Stores.h"
#include "games/slots/TileGloryUltraSpread/Manager.h"

namespace gh::tile_glory {
namespace {

using testing::ElementsAre;
using tile_cascade::EvaluateStep;
using tile_cascade::Step;

constexpr int W = kWild, S = kScatter, SS = kSuperScatter;
constexpr double kBet = 2;

// A board on which nothing wins, reel r showing tile r + 1 throughout, with these cells changed. The cells are
// numbered reel by reel:
//
//      0   4   9  14  19
//      1   5  10  15  20
//      2   6  11  16  21
//      3   7  12  17  22
//          8  13  18
Board BoardWith(const std::map<int, int>& changes) {
    Board board;
    for (int cell = 0; cell < kTiles.CellsPerStep(); ++cell) {
        board.push_back(changes.contains(cell) ? changes.at(cell) : kTiles.grid.ReelOf(cell) + 1);
    }
    return board;
}

Step Judge(const std::map<int, int>& changes, int index = 0, bool freeGame = false) {
    return EvaluateStep(kTiles, kPays, BoardWith(changes), index, freeGame, kBet);
}

// 紅中 on reel 1, one on reel 2, a wild on reel 3 and none on reel 4: three reels, one way, 0.9 times the bet.
TEST(TileGloryUltraSpreadRules, AWildCarriesAWayOn) {
    const Step step = Judge({{0, 9}, {4, 9}, {9, W}});
    ASSERT_EQ(step.ways.size(), 1u);
    EXPECT_EQ(step.ways[0].reels, 3);
    EXPECT_EQ(step.ways[0].ways, 1);
    EXPECT_DOUBLE_EQ(step.win, 0.9 * kBet);
}

// 兩條 at the top of reel 1, two matches on reel 2 (one of them gold), one on reel 3, none on reel 4 and one on reel 5:
// the way ends at reel 4, so three reels and two ways; the gold tile stays and is no part of the drop.
TEST(TileGloryUltraSpreadRules, AWayEndsAtTheFirstReelWithoutAMatch) {
    const Step step = Judge({{0, 1}, {1, 3}, {2, 3}, {3, 3}, {5, 1}, {7, 11}, {10, 1}, {20, 1}});
    ASSERT_EQ(step.ways.size(), 1u);
    EXPECT_EQ(step.ways[0].reels, 3);
    EXPECT_EQ(step.ways[0].ways, 2);
    EXPECT_DOUBLE_EQ(step.win, 0.1 * kBet * 2);
    EXPECT_THAT(step.turnsWild, ElementsAre(7));
    EXPECT_EQ(step.DropCode(kTiles.grid, 1), 2);
    EXPECT_EQ(step.DropCode(kTiles.grid, 4), 0);
}

// 八萬 on every reel, once, twice, twice and once after reel 1: five reels and four ways; rows 1, 3 and 4 of the
// last reel give the drop code 134.
TEST(TileGloryUltraSpreadRules, FiveReelsMultiplyTheirMatches) {
    const Step step = Judge({{0, 6}, {4, 6}, {9, 6}, {10, 6}, {14, 6}, {16, 6}, {19, 6}, {21, 6}, {22, 6}});
    ASSERT_EQ(step.ways.size(), 1u);
    EXPECT_EQ(step.ways[0].reels, 5);
    EXPECT_EQ(step.ways[0].ways, 2 * 2 * 3);
    EXPECT_DOUBLE_EQ(step.win, 2 * kBet * 12);
    EXPECT_EQ(step.DropCode(kTiles.grid, 4), 134);
}

// 紅中 on the top two rows of reel 1, one on reel 2 and one on reel 3: each of the two starts its own way, so the
// step pays 2 x 0.9 times the bet, and both leave reel 1 (rows 1 and 2: drop code 12).
TEST(TileGloryUltraSpreadRules, ATileRepeatedOnTheFirstReelStartsAWayFromEachRow) {
    const Step step = Judge({{0, 9}, {1, 9}, {4, 9}, {9, 9}});
    ASSERT_EQ(step.ways.size(), 2u);
    EXPECT_EQ(step.ways[0].row, 0);
    EXPECT_EQ(step.ways[1].row, 1);
    EXPECT_DOUBLE_EQ(step.win, 2 * 0.9 * kBet);
    EXPECT_THAT(step.winners, ElementsAre(0, 1, 4, 9));
    EXPECT_EQ(step.DropCode(kTiles.grid, 0), 12);
    EXPECT_EQ(step.DropCode(kTiles.grid, 1), 1);
}

TEST(TileGloryUltraSpreadRules, LaterStepsOfAFreeSpinPayMore) {
    const std::map<int, int> oneWay{{0, 9}, {4, 9}, {9, 9}};
    EXPECT_DOUBLE_EQ(Judge(oneWay, 2, true).win, 0.9 * kBet * 6);
    EXPECT_DOUBLE_EQ(Judge(oneWay, 3, true).win, 0.9 * kBet * 10);
    EXPECT_DOUBLE_EQ(Judge(oneWay, 3).win, 0.9 * kBet * 5);
}

// Scatters count by the reels that show one; the tease follows the second unless that is the last reel.
TEST(TileGloryUltraSpreadRules, ScattersCountTheirReels) {
    const Step three = Judge({{1, S}, {5, S}, {6, SS}, {16, SS}});
    EXPECT_EQ(three.scatters.reels, 3);
    EXPECT_EQ(three.scatters.Count(kTiles), 3);
    EXPECT_EQ(three.scatters.super.size(), 2u);
    EXPECT_EQ(three.scatters.secondReel, 1);
    EXPECT_EQ(FreeSpinsFor(three.scatters.reels), 10);
    EXPECT_EQ(tile_cascade::SuperScatterRate(2), 500);
    EXPECT_EQ(Judge({{1, S}, {20, S}}).scatters.secondReel, -1);
    EXPECT_EQ(FreeSpinsFor(5), 14);
    EXPECT_EQ(FreeSpinsFor(2), 0);
}

TEST(TileGloryUltraSpreadRules, SuperScattersPayByTheirCount) {
    EXPECT_THAT((std::vector{tile_cascade::SuperScatterRate(1), tile_cascade::SuperScatterRate(2),
                             tile_cascade::SuperScatterRate(3), tile_cascade::SuperScatterRate(4),
                             tile_cascade::SuperScatterRate(5)}),
                ElementsAre(50, 500, 5000, 100000, 0));
}

// The server's table is taken, in tenths, only once it has 29 entries.
TEST(TileGloryUltraSpreadRules, TheServersTableNeedsTwentyNineEntries) {
    ServerPays server;
    for (int key = 11; server.size() < 28; ++key) {
        server[key] = 50;
    }
    Room().MagnificationForm = server;
    EXPECT_DOUBLE_EQ(tile_cascade::TileCascadeGame::PaysOf(GloryEdition()).Pay(1, 3), 0.1);
    server[95] = 70;
    Room().MagnificationForm = server;
    EXPECT_DOUBLE_EQ(tile_cascade::TileCascadeGame::PaysOf(GloryEdition()).Pay(1, 3), 5);
    EXPECT_DOUBLE_EQ(tile_cascade::TileCascadeGame::PaysOf(GloryEdition()).Pay(9, 5), 7);
    Room().MagnificationForm = {};
}

}  // namespace
}  // namespace gh::tile_glory
