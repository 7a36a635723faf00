// Boards worked out by hand from the game's pay rules. Rows are written as they are seen, reel 1 on the left.
#include "games/slots/TileTriumph/Rules.h"

#include <gmock/gmock.h>

#include <map>

namespace gh::tile_triumph {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using tile_cascade::EvaluateSpin;
using tile_cascade::EvaluateStep;
using tile_cascade::NextBoard;
using tile_cascade::Step;

constexpr int W = kWild, S = kScatter;
constexpr int G1 = 11;  // 金兩條
constexpr double kBet = 2;

Step Judge(const Board& board, int index = 0, bool freeGame = false) {
    return EvaluateStep(kTiles, kPays, board, index, freeGame, kBet);
}

// Reel 1 shows 紅中, 紅中, a scatter and 兩條. Reel 2 has one 紅中 and one 金兩條, reel 3 one wild, reel 4 neither
// tile: two 紅中 ways of three reels and one 兩條 way of three reels, one way each.
TEST(TileTriumphRules, EachRowOfTheFirstReelStartsItsOwnWays) {
    const Step step = Judge(BoardFromRows({{8, 8, W, 2, 2},  //
                                           {8, G1, 3, 3, 3},
                                           {S, 3, 4, 4, 4},
                                           {1, 4, 5, 5, 5}}));
    ASSERT_EQ(step.ways.size(), 3u);
    for (const auto& way : step.ways) {
        EXPECT_EQ(way.reels, 3);
        EXPECT_EQ(way.ways, 1);
    }
    EXPECT_EQ(step.ways[2].tile, 1);
    EXPECT_DOUBLE_EQ(step.win, 0.9 * kBet + 0.9 * kBet + 0.1 * kBet);
    // The starts and the winning plain tiles and wilds leave; the gold tile stays to turn wild.
    EXPECT_THAT(step.removed, ElementsAre(0, 1, 3, 4, 8));
    EXPECT_THAT(step.turnsWild, ElementsAre(5));
    EXPECT_EQ(step.DropCode(kTiles.grid, 0), 124);
    EXPECT_EQ(step.DropCode(kTiles.grid, 1), 1);
    EXPECT_EQ(step.DropCode(kTiles.grid, 2), 1);
    EXPECT_EQ(step.DropCode(kTiles.grid, 3), 0);
}

// A board on which nothing wins, reel r showing tile r + 1 throughout, with these cells changed. The cells are
// numbered reel by reel:
//
//      0   4   8  12  16
//      1   5   9  13  17
//      2   6  10  14  18
//      3   7  11  15  19
Board BoardWith(const std::map<int, int>& changes) {
    Board board;
    for (int cell = 0; cell < kTiles.CellsPerStep(); ++cell) {
        board.push_back(changes.contains(cell) ? changes.at(cell) : kTiles.grid.ReelOf(cell) + 1);
    }
    return board;
}

// 白板 on the first three reels, its gold one on reel 2: one way, at 0.5 times the bet.
const Board kOneWay = BoardWith({{0, 6}, {4, 16}, {8, 6}});

// 發財 on reel 1, two on reel 2, three on reel 3 (one of them wild), one gold one on reel 4, none on reel 5: four
// reels and 2 x 3 x 1 ways, at 2.4 times the bet.
TEST(TileTriumphRules, WaysMultiplyTheMatchesOfEachReel) {
    const Step step = Judge(BoardWith({{0, 7}, {4, 7}, {5, 7}, {8, 7}, {9, 7}, {10, W}, {12, 17}}));
    ASSERT_EQ(step.ways.size(), 1u);
    EXPECT_EQ(step.ways[0].reels, 4);
    EXPECT_EQ(step.ways[0].ways, 6);
    EXPECT_DOUBLE_EQ(step.win, 2.4 * kBet * 6);
    EXPECT_THAT(step.turnsWild, ElementsAre(12));
    EXPECT_EQ(step.DropCode(kTiles.grid, 2), 123);
}

TEST(TileTriumphRules, TwoReelsOrAScatterStartNothing) {
    const Step step = Judge(BoardWith({{0, 8}, {4, 8}, {1, S}, {2, S}, {3, S}}));
    EXPECT_FALSE(step.IsWin());
    EXPECT_THAT(step.removed, IsEmpty());
    EXPECT_EQ(step.scatters.Count(kTiles), 3);
}

// The ladder: x1, 2, 3 and 5 from the fourth step on; x2, 4, 6 and 10 in a free game.
TEST(TileTriumphRules, TheStepsClimbTheLadder) {
    for (const auto& [index, base, free] : {std::tuple{0, 1, 2}, {1, 2, 4}, {2, 3, 6}, {3, 5, 10}, {6, 5, 10}}) {
        EXPECT_DOUBLE_EQ(Judge(kOneWay, index).win, 0.5 * kBet * base) << index;
        EXPECT_DOUBLE_EQ(Judge(kOneWay, index, true).win, 0.5 * kBet * free) << index;
    }
}

// The board that follows: the winners of reels 1 and 3 have gone and a new tile fills each gap from above; the gold
// 白板 has turned wild where it stood.
TEST(TileTriumphRules, AWinLeavesTheBoardThatFollows) {
    const Step step = Judge(kOneWay);
    EXPECT_EQ(NextBoard(kTiles, step, [](int) { return 7; }), BoardWith({{0, 7}, {4, W}, {8, 7}}));
}

// Every board of the spin is read, up to and with the first that wins nothing; each pays at its step's multiplier.
TEST(TileTriumphRules, ASpinIsItsBoardsInTurn) {
    const Board loss = BoardWith({});
    Board cells;
    for (const Board& board : {kOneWay, kOneWay, loss, kOneWay}) {
        cells.insert(cells.end(), board.begin(), board.end());
    }
    const std::vector<Step> steps = EvaluateSpin(kTiles, kPays, cells, false, kBet);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_DOUBLE_EQ(tile_cascade::TotalWin(steps), 0.5 * kBet * (1 + 2));
    EXPECT_THAT(EvaluateSpin(kTiles, kPays, loss, false, kBet), testing::SizeIs(1));
}

// The spin's scatters are counted on the last board that the round deals, whatever step the cascade ends on: here the
// first board wins nothing and shows one scatter, the second, never reached, three.
TEST(TileTriumphRules, TheScattersAreThoseOfTheLastBoardDealt) {
    Board cells = BoardFromRows({{1, 4, 1, 1, 1},  //
                                 {2, 5, 2, 2, 2},
                                 {3, 6, 3, 3, 3},
                                 {S, 7, 4, 4, 4}});
    const Board last = BoardFromRows({{S, 4, S, 1, S},  //
                                      {2, 5, 2, 2, 2},
                                      {3, 6, 3, 3, 3},
                                      {1, 7, 4, 4, 4}});
    cells.insert(cells.end(), last.begin(), last.end());
    const std::vector<Step> steps = EvaluateSpin(kTiles, kPays, cells, false, kBet);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(tile_cascade::SpinScatters(kTiles, cells, steps, true).Count(kTiles), 3);
    EXPECT_EQ(tile_cascade::SpinScatters(kTiles, cells, steps, false).Count(kTiles), 1);
}

}  // namespace
}  // namespace gh::tile_triumph
