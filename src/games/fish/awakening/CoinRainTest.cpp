#include <gtest/gtest.h>

#include <algorithm>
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

// A ship's waves come every 0.4 s with two bursts each, so the labels of four waves show at once. Each burst keeps to
// the rule (the middle of the sea, but not its upper middle), and no label runs into one still showing.
TEST(CoinRain, BurstsThatFollowOneAnotherKeepToTheirRuleWithTheirLabelsApart) {
    constexpr double kShowsFor = 1.6, kWaveGap = 0.4;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        Chance chance(seed);
        CoinSpread spread(kShowsFor);
        std::vector<std::pair<Vec2, double>> shown;
        for (int wave = 0; wave < 30; ++wave) {
            const double now = wave * kWaveGap;
            for (int burst = 0; burst < 2; ++burst) {
                const Vec2 at = spread.Next(chance, now, ScatteredCoinSpot);
                EXPECT_TRUE(at.x >= -500 && at.x < 500 && at.y >= -250 && at.y < 250) << at.x << ", " << at.y;
                EXPECT_FALSE(at.y >= 0 && at.x != 0 && std::abs(at.x) < 300) << at.x << ", " << at.y;
                for (const auto& [other, since] : shown) {
                    if (now - since >= kShowsFor) continue;
                    EXPECT_FALSE(std::abs(at.x - other.x) < CoinSpread::kApart.x &&
                                 std::abs(at.y - other.y) < CoinSpread::kApart.y)
                        << at.x << ", " << at.y << " beside " << other.x << ", " << other.y;
                }
                shown.emplace_back(at, now);
            }
        }
    }
}

// A rule that leaves no room still has its own place: the spread never moves a burst off it.
TEST(CoinRain, BurstsWithNoRoomLandWhereTheirRuleSays) {
    Chance chance(3);
    CoinSpread spread(1.6);
    for (int burst = 0; burst < 3; ++burst) {
        const Vec2 at = spread.Next(chance, 0, [](Chance&) { return Vec2(120, -40); });
        EXPECT_EQ(at.x, 120);
        EXPECT_EQ(at.y, -40);
    }
}

// Drawn on its own, a blast reaches both ends of each range, keeps out of the upper middle, and may fall right beside
// the one before it.
TEST(CoinRain, AFreeBlastReachesEveryEdgeAndMayFallBesideTheLast) {
    Chance chance(11);
    float left = 0, right = 0, bottom = 0, top = 0;
    bool besideTheLast = false;
    Vec2 last{1e6f, 1e6f};
    for (int draw = 0; draw < 20000; ++draw) {
        const Vec2 at = FreeBlastSpot(chance);
        ASSERT_TRUE(at.x >= -500 && at.x <= 500 && at.y >= -250 && at.y <= 250) << at.x << ", " << at.y;
        EXPECT_FALSE(at.y >= 0 && at.x != 0 && std::abs(at.x) < 300) << at.x << ", " << at.y;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        bottom = std::min(bottom, at.y);
        top = std::max(top, at.y);
        besideTheLast |=
            std::abs(at.x - last.x) < CoinSpread::kApart.x && std::abs(at.y - last.y) < CoinSpread::kApart.y;
        last = at;
    }
    EXPECT_EQ(left, -500);
    EXPECT_EQ(right, 500);
    EXPECT_EQ(bottom, -250);
    EXPECT_EQ(top, 250);
    EXPECT_TRUE(besideTheLast);
}

}  // namespace
}  // namespace gh::fish
