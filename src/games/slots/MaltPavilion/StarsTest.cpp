#include <gtest/gtest.h>

#include "games/slots/MaltPavilion/Stars.h"

namespace gh::malt_pavilion {
namespace {

// At the frame rate for 0.75 s, then half as fast again for the last 0.45 units: about 1.05 s in all.
TEST(MaltPavilionStars, AFlightLastsAboutASecond) {
    for (const float frame : {0.02f, 1.f / 60}) {
        StarClock clock;
        float seconds = 0;
        do seconds += frame;
        while (!clock.Step(frame));
        EXPECT_NEAR(seconds, 1.05, frame + 0.001) << frame;
    }
}

// The path keeps its distance from the middle between two ends as far from it, where a straight one would cut across;
// it starts at the cell, from nothing, and ends at the counter.
TEST(MaltPavilionStars, AStarBendsAroundTheMiddleOfTheScreen) {
    const Vec2 from{400, 0};
    const Vec2 to{0, 400};
    const Vec2 half = AroundTheMiddle(from, to, 0.5f);
    EXPECT_NEAR(half.Length(), 400, 0.01);
    EXPECT_NEAR(half.x, half.y, 0.01);
    EXPECT_NEAR(AroundTheMiddle({300, 0}, {0, -600}, 0.5f).Length(), 450, 0.01) << "the length runs evenly";
    EXPECT_LT(AroundTheMiddle({300, 0}, {0, -600}, 0.5f).y, 0) << "the shorter way round";

    const StarPath path{from, to};
    EXPECT_NEAR(Distance(path.At(0), from), 0, 0.01);
    EXPECT_NEAR(Distance(path.At(StarClock::kEnd), to), 1, 0.01) << "a unit above, by the rise";
    EXPECT_FLOAT_EQ(StarPath::Scale(0), 0);
    EXPECT_GT(StarPath::Scale(0.5f), 0.9f);
}

}  // namespace
}  // namespace gh::malt_pavilion
