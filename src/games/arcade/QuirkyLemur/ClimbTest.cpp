/*
 * Steps ClimbRace frame by frame without a scene. The fixture hands it placings and two fixed
 * orders, records the poses and cues that come back, and runs Update until a stage or flag is
 * reached. As no clips play here, a test whose event waits for one calls the clip's function
 * itself once IsSpecial holds. Placings number the monkeys from 1, while ranks, heights and poses
 * use indexes from 0, so monkey 3 is checked as 2.
 */
#include "games/arcade/QuirkyLemur/Climb.h"

#include <gmock/gmock.h>

namespace gh::quirky_lemur {
namespace {

using enum QuirkyLemur_GameType;
using testing::ElementsAre;

// Fifty frames make a second, which turns the frame counts below into times.
constexpr float kFrame = 0.02f;
const std::vector<int> kFirstOrder{0, 1, 2, 3, 4, 5};
// The reverse of the first order differs from it at every place, so a rank left over from the
// first stretch cannot pass for the second.
const std::vector<int> kSecondOrder{5, 4, 3, 2, 1, 0};

struct Climbing : testing::Test {
    ClimbRace race;
    std::vector<std::pair<int, MonkeyPose>> poses;
    std::vector<ClimbCue> cues;

    void Start(const Placings& placings) {
        race.pose = [this](int monkey, MonkeyPose pose, bool) { poses.emplace_back(monkey, pose); };
        race.cue = [this](ClimbCue cue) { cues.push_back(cue); };
        race.Reset();
        // Begin leaves the stage as it finds it, so the climb must have been started before. The
        // award gets an empty odds table, since no test here looks at winnings.
        race.MonkeyClimb();
        race.Begin(placings, kFirstOrder, kSecondOrder, Award(placings, {}));
    }
    // False if the frames ran out first.
    bool RunUntil(const std::function<bool()>& done, int frames = 5000) {
        // The condition is asked before each frame, so one that already holds costs no frame, and
        // again after the last. The default 5000 frames cover 100 s of race.
        for (int frame = 0; frame < frames; ++frame) {
            if (done()) return true;
            race.Update(kFrame);
        }
        return done();
    }
    bool RunTo(LampState stage) {
        return RunUntil([&] { return race.stage() == stage; });
    }
    bool Posed(int monkey, MonkeyPose pose) const {
        // The list is not cleared during a test, so this tells whether the pose was ever struck,
        // not whether it is still held.
        return std::ranges::find(poses, std::pair(monkey, pose)) != poses.end();
    }
};

TEST_F(Climbing, ANormalRaceGoesOnAtTheMiddleOnceTheCameraIsBackAndFinishesInTheServersOrder) {
    Start({.first = {3}, .second = {5}, .rest = {1, 2, 4, 6}});
    ASSERT_TRUE(RunTo(LampState::Range_0));
    EXPECT_EQ(race.Speed(), ClimbRace::kSpeedBeforeTheMiddle);
    EXPECT_EQ(race.Rank(), kFirstOrder);
    EXPECT_EQ(race.CameraSize(), race.layout.cameraSize - 1) << "the race starts zoomed in";
    ASSERT_TRUE(RunTo(LampState::Range_25));
    EXPECT_EQ(race.Rank(), kSecondOrder);
    ASSERT_TRUE(RunTo(LampState::Range_50));
    EXPECT_FALSE(race.IsSpecial());
    EXPECT_EQ(race.Speed(), 1);
    EXPECT_EQ(race.CameraSize(), race.layout.cameraSize);
    ASSERT_TRUE(RunTo(LampState::Range_75));
    // The placings now lead in place of the two orders: first, second, then the rest as listed.
    // Monkeys 3, 5, 1, 2, 4, 6 give the indexes 2, 4, 0, 1, 3, 5.
    EXPECT_THAT(race.Rank(), ElementsAre(2, 4, 0, 1, 3, 5));
    ASSERT_TRUE(RunTo(LampState::End));
    race.Update(kFrame);
    EXPECT_EQ(race.Speed(), 0);
    EXPECT_GE(race.Height(2), race.layout.slots[0] - 0.1f) << "the winner has reached the top place";
    EXPECT_GT(race.Height(2), race.Height(4));
    EXPECT_GT(race.Height(4), race.Height(0));
    EXPECT_TRUE(race.LitIcons()[BoardIconOf(*PairOf(3, 5))]) << "the board shows the two leaders' pair";
    EXPECT_TRUE(Posed(2, MonkeyPose::Victory));
    EXPECT_TRUE(Posed(0, MonkeyPose::Lose));
    EXPECT_FALSE(race.ReadyForResult());
    // 151 frames are 3.02 s, one frame more than the wait for the result.
    EXPECT_TRUE(RunUntil([&] { return race.ReadyForResult(); }, 151));
}

TEST_F(Climbing, TwoSecondsShareTheHeightOfTheSecondPlace) {
    Start({.first = {1}, .second = {2, 6}, .rest = {3, 4, 5}});
    ASSERT_TRUE(RunTo(LampState::End));
    // Both places of the tie hold -1 instead of a monkey, and the rest follow from the fourth
    // place on. The tied monkeys, indexes 1 and 5, are checked by height.
    EXPECT_THAT(race.Rank(), ElementsAre(0, -1, -1, 2, 3, 4));
    EXPECT_NEAR(race.Height(1), race.layout.slots[1], 0.1f);
    EXPECT_NEAR(race.Height(5), race.layout.slots[1], 0.1f);
}

// The first two of three first places fly up at the middle and wait at the top; the third climbs to the top place.
TEST_F(Climbing, SeveralFirstsFlyUpAndTheLastClimbsToTheTop) {
    Start({.first = {2, 4, 6}, .second = {1}, .rest = {3, 5}});
    ASSERT_EQ(race.Kind(), ApeRegentMulti);
    ASSERT_TRUE(RunUntil([&] { return race.IsSpecial(); }));
    EXPECT_EQ(race.ScrollSpeed(), 0) << "the backdrop stands still";
    ASSERT_EQ(race.SpecialMonkeyEvent(), "MutiAwardAni");
    race.SpecialEventMutiMonkeyAni();
    EXPECT_TRUE(Posed(1, MonkeyPose::Victory_fly));
    EXPECT_TRUE(Posed(3, MonkeyPose::Victory_fly));
    EXPECT_FALSE(Posed(5, MonkeyPose::Victory_fly));
    race.SpecialEventWindUp(0);
    ASSERT_TRUE(RunTo(LampState::Range_50));
    EXPECT_GE(race.Height(1), race.layout.winHeights[0] - 0.1f) << "the flyer has risen to the top";
    ASSERT_TRUE(RunTo(LampState::End));
    // The flyers, indexes 1 and 3, are no longer ranked, so the last first place leads the four
    // that still climb.
    EXPECT_THAT(race.Rank(), ElementsAre(5, 0, 2, 4));
    EXPECT_NEAR(race.Height(1), race.layout.winHeights[1], 0.01f);
    EXPECT_GE(race.Height(5), race.layout.slots[0] - 0.1f);
}

TEST_F(Climbing, AnEagleCarriesTheFallenMonkeyOffAndTheRaceGoesOn) {
    Start({.first = {1}, .second = {2}, .fallen = {6}, .rest = {3, 4, 5}});
    ASSERT_EQ(race.Kind(), EagleFall);
    ASSERT_TRUE(RunUntil([&] { return race.IsSpecial(); }));
    EXPECT_THAT(race.Rank(), ElementsAre(0, 1, 2, 3, 4)) << "the fallen monkey has left the order";
    EXPECT_TRUE(std::ranges::count(cues, ClimbCue::EagleBanner));
    race.SpecialEagleEvent();
    ASSERT_EQ(race.Eagles().size(), 1u);
    EXPECT_TRUE(race.Eagles()[0].attacks);
    race.SpecialEventEnd();
    EXPECT_FALSE(Posed(5, MonkeyPose::Fall)) << "the last fallen monkey never plays the fall";
    ASSERT_TRUE(RunTo(LampState::Range_50));
    // The eagle has 28 units to descend, from -24 to -52, which takes about 0.8 s at 36 per
    // second. The next stage must not come before both it and the monkey are down.
    EXPECT_LE(race.Eagles()[0].at.y, race.layout.carrierDropHeight);
    EXPECT_LE(race.Height(5), race.layout.fallHeight);
    EXPECT_EQ(std::ranges::count(cues, ClimbCue::KnockedDownSound), 1);
    EXPECT_FALSE(race.IsSpecial());
    EXPECT_EQ(race.ScrollSpeed(), 1);
}

TEST_F(Climbing, AJackpotEventEndsTheFrameAfterItsClipReleasesIt) {
    Start({.first = {4}, .second = {1}, .jackpot = 3});
    ASSERT_TRUE(RunUntil([&] { return race.IsSpecial(); }));
    ASSERT_EQ(race.SpecialMonkeyEvent(), "JackpotAni");
    for (int frame = 0; frame < 10; ++frame) race.Update(kFrame);
    EXPECT_TRUE(race.IsSpecial()) << "it waits for its clip";
    // A single first place leaves no flyers to wait for, so this call alone releases the event.
    race.SpecialEventMutiMonkeyAni();
    race.Update(kFrame);
    EXPECT_EQ(race.stage(), LampState::Range_50);
}

TEST_F(Climbing, AWindUpReleasesTheEventAfterItsSecondsOrAtOnce) {
    Start({.first = {4, 5}, .second = {1}, .jackpot = 2});
    ASSERT_TRUE(RunUntil([&] { return race.IsSpecial(); }));
    race.SpecialEventWindUp(1);
    // 40 frames are 0.8 s of the 1 s asked for; the 20 that follow reach 1.2 s. Either the flag or
    // the next stage counts as the release.
    for (int frame = 0; frame < 40; ++frame) race.Update(kFrame);
    EXPECT_FALSE(race.SpecialAniEnd());
    EXPECT_TRUE(RunUntil([&] { return race.SpecialAniEnd() || race.stage() == LampState::Range_50; }, 20));
    race.Reset();
    race.SpecialEventWindUp(0);
    EXPECT_TRUE(race.SpecialAniEnd());
}

TEST_F(Climbing, AFlyOverEagleCrossesWhileTheRaceGoesOn) {
    Start({.first = {2}, .second = {3}, .banker = 2});
    ASSERT_EQ(race.Kind(), Eagle);
    ASSERT_TRUE(RunTo(LampState::Range_50));
    // In a fly-over the flag stands while the eagle is under way and drops when it has left. The
    // crossing from -46 to 46 takes about 4.4 s at 21 per second.
    EXPECT_TRUE(race.SpecialAniEnd());
    EXPECT_EQ(race.Eagles()[0].at.x, race.layout.flyOverStart.x);
    ASSERT_TRUE(RunUntil([&] { return !race.SpecialAniEnd(); }));
    EXPECT_GE(race.Eagles()[0].at.x, race.layout.eagleLeavesAt);
    EXPECT_NE(race.stage(), LampState::End) << "the race went on meanwhile";
}

}  // namespace
}  // namespace gh::quirky_lemur
