#include <gtest/gtest.h>

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/slots/Wendimere/RulesOffer.h"
#include "games/slots/Wendimere/RulesWheel.h"

namespace gh::wendimere {
namespace {

// Each award stops within its segment, over many draws reaching both of its ends; the hundred from either side of 0.
TEST(WendimereWheel, StopsWithinTheAwardsSegment) {
    struct Case {
        WheelGameAwardKinds kind;
        std::vector<std::pair<float, float>> ranges;  // the angles it may take, ends included
    };
    const Case cases[] = {
        {WheelGameAwardKinds::_100, {{0, 12}, {-360, -348}}},
        {WheelGameAwardKinds::MaxTotalBet, {{-162, -17}}},
        {WheelGameAwardKinds::_20, {{-192, -167}}},
        {WheelGameAwardKinds::MinTotalBet, {{-341, -198}}},
    };
    for (const Case& each : cases) {
        Chance chance(static_cast<std::uint64_t>(each.kind));
        std::set<float> seen;
        for (int draw = 0; draw < 20000; ++draw) {
            const float angle = AwardToAngle(each.kind, chance);
            EXPECT_TRUE(std::ranges::any_of(
                each.ranges, [angle](auto range) { return angle >= range.first && angle <= range.second; }))
                << static_cast<int>(each.kind) << " stopped at " << angle;
            seen.insert(angle);
        }
        for (const auto& [low, high] : each.ranges) {
            EXPECT_TRUE(seen.contains(low) && seen.contains(high)) << static_cast<int>(each.kind) << " " << low;
        }
    }
    Chance chance;
    EXPECT_EQ(AwardToAngle(WheelGameAwardKinds::None, chance), 0);
    EXPECT_EQ(AwardToAngle(static_cast<WheelGameAwardKinds>(7), chance), 0);
}

// A quick prize's lower amount of 1000 counts from 0 by 40 a tick and stands from tick 25; a target below the figure
// it starts from (the wheel's one spin, before any heart) shows at once.
TEST(WendimereMenu, OfferFiguresReachTheirTargetsOnTheLastTick) {
    double display = 0;
    std::vector<double> shown;
    for (int tick = 1; tick <= 27; ++tick) {
        shown.push_back(ArtWinAnim(display, 1000, 0, tick));
    }
    EXPECT_EQ(shown[0], 40);
    EXPECT_EQ(shown[23], 960);
    EXPECT_EQ(shown[24], 1000);
    EXPECT_EQ(shown[26], 1000);

    double spins = 1;
    EXPECT_EQ(ArtWinAnim(spins, 0, 0, 1), 0);
    EXPECT_EQ(spins, 1) << "the figure stays where it was";

    double ruby = 3;  // the sapphire's value, counted on from
    EXPECT_DOUBLE_EQ(ArtWinAnim(ruby, 8, 3, 1), 3.2);
}

// A wheel prize reading six characters is drawn at half its width, one of three keeps the width it had.
TEST(WendimereMenu, LongWheelPrizesAreDrawnNarrower) {
    const std::pair<std::size_t, std::optional<float>> cases[] = {
        {1, std::nullopt}, {3, std::nullopt}, {4, 1.0f}, {5, 0.7f}, {6, 0.5f}, {7, 0.4f}, {9, 0.4f}};
    for (const auto& [length, width] : cases) {
        EXPECT_EQ(WheelPrizeWidth(length), width) << length << " characters";
    }
}

// A wheel prize taken up again is written to one place with its halves to the even figure.
TEST(WendimereMenu, WheelPrizesRoundTheirHalvesToEven) {
    for (const auto& [prize, shown] : {std::pair{2.25, "2.2"}, {2.75, "2.8"}, {2.35, "2.4"}, {3.0, "3"}}) {
        EXPECT_EQ(FormatNumber(RoundHalfEven(prize, 1)), shown) << prize;
    }
}

}  // namespace
}  // namespace gh::wendimere
