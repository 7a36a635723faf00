// RichesSage2's three lions fall while the reels turn: the fall sounds until the last reel lands, and the reels land
// quietly beneath it. Every reel's fall shows until the last reel has landed.
#include "engine/Scenes.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"

namespace gh {
namespace {

using RichesSage2LionFall = ClientTest;

TEST_F(RichesSage2LionFall, SoundsUntilTheLastReelLandsAndKeepsTheStopsQuiet) {
    SignIn();
    Enter("RichesSage2");
    Deal("free-games");
    Stake();
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    const auto framed = [&reels](int reel) {
        return reels.GetNode().Child(fmt::format("Reel{}Hint", reel)).ActiveSelf();
    };
    bool fell = false, stopped = false, goneEarly = false;
    PlayUntil("the fall's end", [&] {
        const bool falling = GameAudio().IsSoundPlaying("Lion_AxisStart");
        fell = fell || falling;
        stopped = stopped || (falling && GameAudio().IsSoundPlaying("RollStop"));
        for (int reel = 0; reel < 5 && !reels.AtRest(); ++reel) goneEarly = goneEarly || !framed(reel);
        return GameAudio().IsSoundPlaying("Lion_AxisEnd");
    });
    EXPECT_TRUE(fell);
    EXPECT_FALSE(stopped) << "a reel's stop sounded during the fall";
    EXPECT_FALSE(goneEarly) << "a reel's fall ended before the last reel landed";
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Lion_AxisStart"));
    for (int reel = 0; reel < 5; ++reel) EXPECT_FALSE(framed(reel)) << reel;
    PlayOut();
}

}  // namespace
}  // namespace gh
