// RichesSage2's three lions fall while the reels turn, in turbo too: the fall sounds until the last reel lands, and
// the reels land quietly beneath it. Every reel's fall shows until the last reel has landed. The lions then win in
// red frames.
#include "engine/Scenes.h"
#include "slot/kit/SlotGame.h"
#include "tests/support/ClientTest.h"
#include "tests/support/SoundPlays.h"

namespace gh {
namespace {

using RichesSage2LionFall = ClientTest;

// The flags gather what each poll sees, since the sounds and frames are gone by the time the
// checks run.
TEST_F(RichesSage2LionFall, SoundsUntilTheLastReelLandsAndKeepsTheStopsQuiet) {
    SignIn();
    Enter("RichesSage2");
    Deal("free-games");
    Stake();
    const ReelSet& reels = *Scenes::Find<SlotGame>()->reels;
    // Looks the hint up afresh on each call, so it tells the state at that very poll.
    const auto framed = [&reels](int reel) {
        return reels.GetNode().Child(fmt::format("Reel{}Hint", reel)).ActiveSelf();
    };
    bool fell = false, stopped = false, goneEarly = false;
    PlayUntil("the fall's end", [&] {
        const bool falling = GameAudio().IsSoundPlaying("Lion_AxisStart");
        fell = fell || falling;
        // A stop counts only while the fall is sounding; a RollStop heard before or after it is
        // allowed.
        stopped = stopped || (falling && GameAudio().IsSoundPlaying("RollStop"));
        // The loop is skipped while the reels rest, so the polls before the spin don't count. Once
        // they turn, one unframed reel among the five is enough to set goneEarly.
        for (int reel = 0; reel < 5 && !reels.AtRest(); ++reel) goneEarly = goneEarly || !framed(reel);
        return GameAudio().IsSoundPlaying("Lion_AxisEnd");
    });
    // Without this the next check would pass even if the fall had never sounded.
    EXPECT_TRUE(fell);
    EXPECT_FALSE(stopped) << "a reel's stop sounded during the fall";
    EXPECT_FALSE(goneEarly) << "a reel's fall ended before the last reel landed";
    // The poll ended on Lion_AxisEnd, so by then the fall's sound and all five frames must already
    // be gone.
    EXPECT_FALSE(GameAudio().IsSoundPlaying("Lion_AxisStart"));
    for (int reel = 0; reel < 5; ++reel) EXPECT_FALSE(framed(reel)) << reel;
    PlayOut();
}

TEST_F(RichesSage2LionFall, FallsInTurboTooAndTheLionsWinInRed) {
    constexpr int kLion = 11;
    SignIn();
    Enter("RichesSage2");
    UserInterfaceInfo().IsQuick = true;
    Deal("free-games");
    SoundPlays plays;
    Stake();
    const SlotGame& game = *Scenes::Find<SlotGame>();
    bool framedAll = false;
    // The reels rest before the spin too, so without this wait the next one could end at once,
    // with no landing seen.
    PlayUntil("the spin", [&] { return !game.reels->AtRest(); });
    PlayUntil("the landing", [&] {
        bool all = true;
        for (int reel = 0; reel < 5; ++reel) {
            all = all && game.reels->GetNode().Child(fmt::format("Reel{}Hint", reel)).ActiveSelf();
        }
        // All five frames must show in the same poll; reels framed one after another would not do.
        framedAll = framedAll || all;
        return game.reels->AtRest();
    });
    EXPECT_TRUE(framedAll);
    // One play for the whole spin, not one for each reel.
    EXPECT_EQ(plays.Of("Lion_AxisStart"), 1);
    EXPECT_EQ(plays.Of("Lion_AxisEnd"), 1);
    std::vector<const Node*> lionFrames;
    for (int cell = 0; cell < 15; ++cell) {
        if (game.reels->Cell(cell).Symbol() == kLion)
            lionFrames.push_back(game.reels->Cell(cell).GetNode().FindChild("Frame"));
    }
    // An assertion that ends the test here, as front() on an empty list would be undefined.
    ASSERT_GE(lionFrames.size(), 3u);
    // Waits on the first lion's frame alone, then checks the colour of every one.
    PlayUntil("the lions' win", [&] { return lionFrames.front()->ActiveSelf(); });
    for (const Node* frame : lionFrames) EXPECT_EQ(frame->color, Rgb(0xFF0000));
    PlayOut();
}

}  // namespace
}  // namespace gh
