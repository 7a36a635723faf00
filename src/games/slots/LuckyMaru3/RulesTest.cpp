// Boards priced by hand with the game's own table.
#include "games/slots/LuckyMaru3/Rules.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace gh::lucky_maru3
