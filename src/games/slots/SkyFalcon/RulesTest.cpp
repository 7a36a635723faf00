/*
 * Checks the rules on small boards whose results can be worked out by hand, then the text form
 * that the test log gives a board. Boards are written as rows, as seen on screen, while cell
 * numbers run down each reel, four to a reel: cell 4 is the top of the second reel.
 */
#include "games/slots/SkyFalcon/Rules.h"

#include <gtest/gtest.h>

#include "games/slots/SkyFalcon/TestLog.h"

namespace gh::sky_falcon {
namespace {

constexpr int W = Wild;
constexpr int B = Boom_Wild;
constexpr int S = Scatter;
constexpr int AC = AircraftCarrier;

// Both drones on reel 1 already count in the first record as 2 x 1 x 1 x 1 ways, so a second
// paying record would double the win.
TEST(SkyFalconRules, ARepeatedSymbolOnReelOneMakesNoSecondWay) {
    const Board board = BoardFromRows({
        {Drone, Drone, A, W, K},
        {Drone, J, Drone, Q, J},
        {A, Q, S, K, Q},
        {K, Radar, K, Helmet, A},
    });
    const std::vector<WayRecord> records = WaysOf(board);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].count, 4);  // two drones, one, one, then the wild
    EXPECT_EQ(records[0].ways, 2);
    EXPECT_EQ(records[0].pay, 40);
    EXPECT_EQ(records[1].count, 0);  // the second drone
    EXPECT_EQ(records[1].pay, 1);
    EXPECT_EQ(records[2].pay, 0);  // the ace and the king stop at reel 2
    EXPECT_EQ(records[3].pay, 0);
    EXPECT_EQ(Evaluate(board, 0.5).Total(), 0.5 * 40 * 2);
}

TEST(SkyFalconRules, BombWildsStandInAndAreNotLit) {
    const Board board = BoardFromRows({
        {AC, B, J, Q, K},
        {J, K, Q, A, J},
        {Q, A, K, J, Q},
        {K, Q, A, K, A},
    });
    const Outcome outcome = Evaluate(board, 1);
    std::vector<std::pair<int, double>> wins;
    for (const Win& win : outcome.wins) {
        wins.emplace_back(win.symbol, win.amount);
    }
    // The carrier over two reels pays 10; the jack over five 10; the queen and the king over five, twice each
    // through the bomb: 2 x 10 and 2 x 15.
    EXPECT_EQ(wins, (decltype(wins){{AC, 10}, {J, 10}, {Q, 20}, {K, 30}}));
    // The carrier's way also runs over the bomb in cell 4, which is left out here although it
    // carried the way to its second reel.
    EXPECT_EQ(outcome.wins[0].cells, (Cells{0}));
    EXPECT_EQ(BoomsPerReel(board), (std::vector<int>{0, 1, 0, 0, 0}));
}

// The helicopter matches once on each of the first two reels and then stops, so it has a count of
// 2 with odds of 0; a carrier in its place would pay 10.
TEST(SkyFalconRules, TwoReelsPayOnlyForTheCarrier) {
    const Board board = BoardFromRows({
        {Helicopter, Helicopter, A, J, K},
        {Logo, A, K, Q, J},
        {Radar, K, Q, J, A},
        {Helmet, Q, J, A, K},
    });
    EXPECT_EQ(WaysOf(board)[0].count, 2);
    EXPECT_EQ(WaysOf(board)[0].pay, 0);
    EXPECT_EQ(Evaluate(board, 1).Total(), 0);
}

TEST(SkyFalconRules, ScattersMarkTheRowsAndTheBombedCells) {
    Board board(20, J);
    for (const int cell : {0, 7, 14}) {
        board[cell] = S;
    }
    EXPECT_EQ(StrikeRows(board), (std::vector<int>{0, 2, 3}));
    board = Board(20, J);
    // Both scatters lie on the second reel, in rows 0 and 2: two rows are struck, but just the
    // upper cell is bombed.
    board[4] = board[6] = S;
    EXPECT_EQ(StrikeRows(board), (std::vector<int>{0, 2}));
    EXPECT_EQ(FirstScatters(board), (std::vector<int>{-1, 4, -1, -1, -1}));
}

TEST(SkyFalconTestLog, WritesTheGridsAsRowsOfNames) {
    CellMap first;
    CellMap second;
    for (int cell = 0; cell < 20; ++cell) {
        // Every fourth cell is the top of a reel, so the carriers fill the first row of the text.
        first[cell] = cell % 4 == 0 ? AC : J;
        second[cell] = B;
    }
    // An empty second map leaves one grid of four lines; a filled one follows below a line of 44
    // dashes.
    const std::string text = GridText(first, {});
    EXPECT_EQ(text.substr(0, text.find('\n')),
              std::string("   航母   ") + "   航母   " + "   航母   " + "   航母   " + "   航母   ");
    EXPECT_EQ(std::ranges::count(text, '\n'), 4);
    const std::string both = GridText(first, second);
    EXPECT_NE(both.find(std::string(44, '-') + "\n   ＢＷ   "), std::string::npos);
    // 16 is one past Wild_Row, the last symbol, and has no name.
    EXPECT_EQ(ChangAwardStr(16), "");
}

}  // namespace
}  // namespace gh::sky_falcon
