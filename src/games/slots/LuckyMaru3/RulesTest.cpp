// Boards priced by hand with the game's own table.
#include "games/slots/LuckyMaru3/Rules.h"

#include <gmock/gmock.h>

#include "games/slots/TopReelCascade/Rules.h"

namespace gh::lucky_maru3 {
namespace {

using namespace top_reel_cascade;

constexpr int B = kBooster, W = kWild;

// Each column filled with a symbol of its own (2 to 7), so that nothing wins, with these cells changed.
//
//          5  11  17  23
//      0   6  12  18  24  29
//      1   7  13  19  25  30
//      2   8  14  20  26  31
//      3   9  15  21  27  32
//      4  10  16  22  28  33
GameResult Judge(const std::map<int, int>& changes) {
    std::vector<int> ids;
    for (int cell = 0; cell < kCellCount; ++cell) {
        ids.push_back(changes.contains(cell) ? changes.at(cell) : 2 + kGrid.ReelOf(cell));
    }
    return WinCalculate(Magnification, 1).Check_GameResult(DecodeSteps(ids).at(0));
}

TEST(LuckyMaru3Rules, PaysTheTableTimesTheWaysAndTheCats) {
    const struct {
        const char* what;
        std::map<int, int> cells;
        int multiplier;
        double win;
    } cases[] = {
        {"lanterns, 1 x 2 x 1 x 1 x 1 ways over five reels",
         {{0, 9}, {6, 9}, {7, 9}, {12, 9}, {18, 9}, {24, 9}},
         1,
         7.5 * 2},
        {"drums over three reels, through a wild on the top reel", {{0, 10}, {5, W}, {12, 10}}, 1, 5},
        {"six cats in a row: each adds two", {{0, B}, {6, B}, {12, B}, {18, B}, {24, B}, {29, B}}, 12, 12 * 20.0},
        {"fish sushi over four reels", {{4, 7}, {10, 7}, {16, 7}, {22, 7}}, 1, 2.5},
    };
    for (const auto& each : cases) {
        const GameResult step = Judge(each.cells);
        EXPECT_EQ(step.Multiplier, each.multiplier) << each.what;
        EXPECT_DOUBLE_EQ(step.count_totalWin, each.win) << each.what;
    }
}

// A winning head in a frame stays and changes on every column after the first, the last one too; the first column's
// cells, the top reel's and a wild are taken away whatever they wear.
TEST(LuckyMaru3Rules, FramedWinnersStayFromTheSecondColumnToTheLast) {
    constexpr int Lantern = 9, SilverLantern = 29, GoldLantern = 39;  // lanterns, which no column is filled with
    const struct {
        const char* what;
        std::map<int, int> cells;
        Cells changing;
        Cells removed;
    } cases[] = {
        {"a silver lantern on the last column",
         {{0, Lantern}, {6, Lantern}, {12, Lantern}, {18, Lantern}, {24, Lantern}, {29, SilverLantern}},
         {29},
         {0, 6, 12, 18, 24}},
        {"a gold lantern on the second column", {{0, Lantern}, {6, GoldLantern}, {12, Lantern}}, {6}, {0, 12}},
        {"framed lanterns on the first column and the top reel",
         {{0, SilverLantern}, {5, GoldLantern}, {12, Lantern}},
         {},
         {0, 5, 12}},
        {"a wild on the last column",
         {{0, Lantern}, {6, Lantern}, {12, Lantern}, {18, Lantern}, {24, Lantern}, {29, W}},
         {},
         {0, 6, 12, 18, 24, 29}},
    };
    for (const auto& each : cases) {
        const GameResult step = Judge(each.cells);
        EXPECT_EQ(step.changing, each.changing) << each.what;
        EXPECT_EQ(step.removed, each.removed) << each.what;
    }
}

// A cascade read as the game reads the wire. Step 0: lanterns from the foot of reel 1 over four reels, through a
// lantern three cells tall on reel 2, 1 way x 6.2; its one cat, on reel 4 and in no chain, makes it x2. All three cells
// of the tall lantern go, and so does the foot of reel 4, so the cat falls one row. Step 1: lanterns over three
// reels, 2.5; the fallen cat is the same one, so only the new cat on reel 6 counts: x(2 + 2). Step 2 wins nothing and
// holds no cat: it keeps the last multiplier, or in a free game takes the lantern's value. In a free game with the
// lantern at 2 step 0 starts from it: x(2 + 2), then x(4 + 2).
TEST(LuckyMaru3Rules, ACatThatFallsCountsOnceAndATallWinnerGoesWhole) {
    constexpr int Lantern = 9;
    const auto board = [](const std::map<int, int>& changes) {
        std::vector<int> ids;
        for (int cell = 0; cell < kCellCount; ++cell) {
            ids.push_back(changes.contains(cell) ? changes.at(cell) : 2 + kGrid.ReelOf(cell));
        }
        return DecodeSteps(ids, Runs::AsSent).at(0);
    };
    const std::vector<std::map<int, int>> steps{
        {{4, Lantern}, {6, Lantern}, {7, kSameAsAbove}, {8, kSameAsAbove}, {16, Lantern}, {22, Lantern}, {18, B}},
        {{4, Lantern}, {10, Lantern}, {16, Lantern}, {19, B}, {29, B}},
        {},
    };
    const struct {
        int lantern;
        std::vector<int> multipliers;
        double total;
    } cases[] = {{0, {2, 4, 4}, 6.2 * 2 + 2.5 * 4}, {2, {4, 6, 2}, 6.2 * 4 + 2.5 * 6}};
    for (const auto& each : cases) {
        WinCalculate cascade(Magnification, 1, each.lantern);
        std::vector<int> multipliers;
        for (const auto& changes : steps) {
            multipliers.push_back(cascade.Check_GameResult(board(changes)).Multiplier);
        }
        EXPECT_EQ(cascade.Steps().front().removed, (Cells{4, 6, 7, 8, 16, 22})) << "lantern at " << each.lantern;
        EXPECT_EQ(multipliers, each.multipliers) << "lantern at " << each.lantern;
        EXPECT_DOUBLE_EQ(cascade.Total(), each.total) << "lantern at " << each.lantern;
    }
    // Three cats from reel 1 in a chain: 7.5 x 2 x 3, and in a free game with the lantern at 2, 7.5 x (6 + 2).
    const Pieces cats = board({{0, B}, {6, B}, {12, B}});
    EXPECT_DOUBLE_EQ(WinCalculate(Magnification, 1).Check_GameResult(cats).count_totalWin, 7.5 * 6);
    EXPECT_DOUBLE_EQ(WinCalculate(Magnification, 1, 2).Check_GameResult(cats).count_totalWin, 7.5 * 8);
}

// A cell of id 14 continues the key before it, as the ids were sent.
TEST(LuckyMaru3Rules, ReadsTallSymbolsAsSent) {
    using testing::ElementsAreArray;
    constexpr int T = kSameAsAbove;
    const auto lengthsAndParts = [](const Pieces& board, int from, int count) {
        std::vector<std::pair<int, int>> read;
        for (int cell = from; cell < from + count; ++cell) {
            read.emplace_back(board.at(cell).length, board.at(cell).part);
        }
        return read;
    };
    const auto decode = [](const std::map<int, int>& changes, int steps = 1) {
        std::vector<int> ids(steps * kCellCount, 2);
        for (const auto& [key, id] : changes) {
            ids.at(key) = id;
        }
        return DecodeSteps(ids, Runs::AsSent);
    };
    const std::vector<std::pair<int, int>> three{{3, 1}, {3, 2}, {3, 3}};
    EXPECT_THAT(lengthsAndParts(decode({{6, 27}, {7, T}, {8, T}}).at(0), 6, 3), ElementsAreArray(three));
    EXPECT_EQ(decode({{6, 27}, {7, T}, {8, T}}).at(0).at(8), (Piece{7, 3, 3, Box::Silver}));

    // Five cells: 4, 4, 4, 4, 5. Six: the top one is a symbol of its own, and the new cell is four long.
    const std::vector<std::pair<int, int>> five{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 5}};
    EXPECT_THAT(lengthsAndParts(decode({{6, 9}, {7, T}, {8, T}, {9, T}, {10, T}}).at(0), 6, 5), ElementsAreArray(five));
    const std::vector<std::pair<int, int>> six{{1, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}};
    EXPECT_THAT(lengthsAndParts(decode({{5, 9}, {6, T}, {7, T}, {8, T}, {9, T}, {10, T}}).at(0), 5, 6),
                ElementsAreArray(six));

    // The first cell of the second step continues the last of the first, which grows to two.
    const std::vector<Pieces> steps = decode({{33, 36}, {kCellCount, T}}, 2);
    EXPECT_EQ(steps.at(0).at(33), (Piece{6, 2, 1, Box::Gold}));
    EXPECT_EQ(steps.at(1).at(0), (Piece{6, 2, 2, Box::Gold}));
}

}  // namespace
}  // namespace gh::lucky_maru3
