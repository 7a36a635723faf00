#include "games/slots/BlazeWhirl/Rules.h"
#include "games/slots/BlazeWhirl/Wheels.h"

#include <gtest/gtest.h>

namespace gh::blaze_whirl {
namespace {

TEST(BlazeWhirlWheels, LandNearTheSegmentOfTheValueOrRunPastAndBack) {
    // 88 rounds lie at 60 degrees and 15 at 240, one turn on; a landing is 10 degrees short to 2 past the middle.
    EXPECT_EQ(TargetOf(RoundWheelTable(), 88, 0, 0)->endAngle, 60 + 350);
    EXPECT_EQ(TargetOf(RoundWheelTable(), 15, 74, 12)->endAngle, 240 + 362);
    const WheelTarget past = *TargetOf(RoundWheelTable(), 15, 75, 0);
    EXPECT_EQ(past.endAngle, 240 + 372);
    EXPECT_EQ(past.returnTo, 240 + 360);
    // Ten rounds: the third landing range of the four.
    EXPECT_EQ(TargetOf(RoundWheelTable(), 10, 201, 0)->endAngle, 180 + 350);
    EXPECT_TRUE(TargetOf(RoundWheelTable(), 10, 399, 0)->returnTo.has_value());
    // x2 has two segments, the second from draw 100 on.
    EXPECT_EQ(TargetOf(FireWheelTable(), kDouble, 100, 0)->endAngle, 180 + 350);
    EXPECT_EQ(TargetOf(FireWheelTable(), 7, 0, 0), std::nullopt);
    EXPECT_EQ(FirstCentreOf(FireWheelTable(), kTwoRays), 210);
}

// A turn eases from the angle the wheel stands at, one turn back: a wheel that has landed a turn and more on starts
// its next turn as far from the target as the first, so each takes as long.
TEST(BlazeWhirlWheels, EachTurnStartsOneTurnBackFromWhereTheWheelStands) {
    const struct {
        float shown;
        float start;
    } cases[] = {{0, 0}, {25, -335}, {395, -325}, {390, -330}, {720, 0}, {-30, -30}};
    for (const auto& each : cases) {
        EXPECT_FLOAT_EQ(TurnStartAngle(each.shown), each.start) << each.shown;
    }
}

}  // namespace
}  // namespace gh::blaze_whirl
