// RichesSage2's three lions fall while the reels turn: the fall sounds until the last reel lands, and the reels land
// quietly beneath it.
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using RichesSage2LionFall = ClientTest;

TEST_F(RichesSage2LionFall, SoundsUntilTheLastReelLandsAndKeepsTheStopsQuiet) {
    SignIn();
    Enter("RichesSage2");
    Deal("free-games");
    Stake();
    bool fell = false, stopped = false;
    PlayUntil("the fall's end", [&] {
        const bool falling = GameAudio().IsSoundPlaying("Lion_AxisStart");
        fell = fell || falling;
        stopped = stopped || (falling && GameAudio().IsSoundPlaying("RollStop"));
        return GameAudio().IsSoundPlaying("Lion_AxisEnd");
    });
    EXPECT_TRUE(fell);
    EXPECT_FALSE(stopped) << "a reel's stop sounded during the fall";
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Lion_AxisStart"));
    PlayOut();
}

}  // namespace
}  // namespace gh
