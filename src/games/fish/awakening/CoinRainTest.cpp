#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "games/fish/awakening/CoinRain.h"

namespace gh::fish {
namespace {

// Ten coins on a grid of 14 x 10 units: left to chance, two in a row next to each other come up in most rains.
TEST(CoinRain, TenCoinsLandOnDistinctWholeUnitsWithTheirLabelsApart) {
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Chance chance(seed);
        const std::vector<Vec2> cells = RainCells(chance, 10);
        ASSERT_EQ(cells.size(), 10U);
        std::set<std::pair<float, float>> seen;
        for (const Vec2 cell : cells) {
            EXPECT_EQ(cell.x, std::floor(cell.x));
            EXPECT_EQ(cell.y, std::floor(cell.y));
            EXPECT_TRUE(cell.x >= -7 && cell.x <= 6 && cell.y >= -5 && cell.y <= 4) << cell.x << ", " << cell.y;
            for (const auto& [x, y] : seen) {
                EXPECT_FALSE(y == cell.y && std::abs(x - cell.x) < 2) << cell.x << ", " << cell.y;
            }
            seen.emplace(cell.x, cell.y);
        }
    }
}

// More coins than the rows hold apart still all land, each on a unit of its own.
TEST(CoinRain, ARainLargerThanTheRowsHoldCrowdsThemButRepeatsNone) {
    Chance chance(7);
    const std::vector<Vec2> cells = RainCells(chance, 140);
    std::set<std::pair<float, float>> seen;
    for (const Vec2 cell : cells) seen.emplace(cell.x, cell.y);
    EXPECT_EQ(seen.size(), 140U);
    EXPECT_EQ(RainCells(chance, 141).size(), 140U);
}

}  // namespace
}  // namespace gh::fish
