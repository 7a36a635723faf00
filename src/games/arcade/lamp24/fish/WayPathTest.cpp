#include "games/arcade/lamp24/fish/WayPath.h"

#include "tests/support/WidgetTest.h"

namespace gh::lamp24 {
namespace {

class WayPathTest : public WidgetTest {
protected:
    WayPath& Path(std::vector<Vec3> anchors) { return WayPath::AddTo(screen, "Path", std::move(anchors)); }

    // A swimmer that is its own target, as the fish are.
    WaypathTracker& Swimmer(WayPath& path, float step, bool looping) {
        Node& fish = AddNode(screen, "Fish");
        auto& tracker = fish.Add<WaypathTracker>();
        tracker.target = fish;
        tracker.targetStep = step;
        tracker.trackDist = 1;
        tracker.isLooping = looping;
        tracker.SwitchPath(path);
        return tracker;
    }

    void FixedSteps(int count) {
        for (int step = 0; step < count; ++step) engine.Step(Time::kFixedStep);
    }
};

std::vector<Vec3> Straight(int count, float spacing) {
    std::vector<Vec3> anchors;
    for (int index = 0; index < count; ++index) anchors.push_back({spacing * static_cast<float>(index), 0, 0});
    return anchors;
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// Eleven anchors keep the last ten; samples below 0 are sample 0, the first anchor, and the samples go round. Fewer
// than three anchors are sampled as they are.
TEST_F(WayPathTest, TheCurveKeepsTenAnchorsAndItsSamplesGoRound) {
    WayPath& path = Path(Straight(11, 10));
    EXPECT_EQ(path.Anchors().size(), 10u);
    EXPECT_EQ(path.Anchors().front().x, 10);
    EXPECT_EQ(path.PointCount(), 200);
    ExpectNear(path.GetPoint(0), {10, 0, 0});
    ExpectNear(path.GetPoint(-5), path.GetPoint(0));
    ExpectNear(path.GetPoint(200), path.GetPoint(0));

    path.Reset({{1, 2, 0}, {5, 6, 0}});
    EXPECT_EQ(path.PointCount(), 2);
    ExpectNear(path.GetPoint(1), {5, 6, 0});
    ExpectNear(path.GetPoint(3), {5, 6, 0});
    path.Clear();
    ExpectNear(path.GetPoint(7), {});
    EXPECT_EQ(path.GetNearistIndex({3, 3, 0}), 0);
}

// Worked by hand on the control points 0, 10, 20, 40, 50: at t = 0.5, s = 1, k = 1 and u = 0, which is the anchor 20;
// at t = 0.25, s = 0.5, k = 0, u = 0.5: 0.5 × (2·10 + 20·0.5 + (0 − 50 + 80 − 40)·0.25 + (0 + 30 − 60 + 40)·0.125)
// = 14.375; at t = 1 the last segment ends on 40.
TEST_F(WayPathTest, TheCurveIsACatmullRomSplineThroughTheAnchors) {
    const std::vector<Vec3> control{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {40, 0, 0}, {50, 0, 0}};
    ExpectNear(WayPath::Lerp(control, 0.5f), {20, 0, 0});
    ExpectNear(WayPath::Lerp(control, 0.25f), {14.375f, 0, 0});
    ExpectNear(WayPath::Lerp(control, 1), {40, 0, 0});

    // Evenly spaced anchors on a line give samples on that line, evenly apart.
    WayPath& path = Path({{0, 0, 0}, {30, 30, 0}, {60, 60, 0}});
    EXPECT_EQ(path.PointCount(), 60);
    for (int index = 0; index < 60; ++index) {
        const Vec3 sample = path.GetPoint(index);
        EXPECT_NEAR(sample.x, sample.y, 1e-3f) << index;
        EXPECT_NEAR(sample.x, 60.f * index / 60, 1e-3f) << index;
    }
    EXPECT_EQ(path.GetNearistIndex({31, 29, 0}), 30);
}

TEST_F(WayPathTest, ATrackerStepsOnBySamplesAtLeastItsStepApart) {
    WayPath& path = Path(Straight(10, 10));  // 200 samples 0.45 apart
    {
        SCOPED_TRACE("a step of 0 never moves on");
        WaypathTracker& still = Swimmer(path, 0, false);
        FixedSteps(5);
        EXPECT_EQ(still.curPathIndex, 0);
        still.GetNode().Destroy();
    }
    {
        SCOPED_TRACE("a step longer than the path ends it at once");
        WaypathTracker& jumper = Swimmer(path, 1000, false);
        FixedSteps(1);
        EXPECT_TRUE(jumper.isEnd);
        EXPECT_EQ(jumper.curPathIndex, 199);
        jumper.GetNode().Destroy();
    }
    WaypathTracker& swimmer = Swimmer(path, 1, false);
    FixedSteps(1);
    EXPECT_EQ(swimmer.curPathIndex, 3);  // 1.35 from sample 0 is the first at least 1 away
    EXPECT_FLOAT_EQ(swimmer.GetNode().rotation.z, 0);
    FixedSteps(200);
    EXPECT_TRUE(swimmer.isEnd);
    EXPECT_EQ(swimmer.curPathIndex, 199);
    EXPECT_EQ(swimmer.loopTimes, 0);

    WaypathTracker& looper = Swimmer(path, 1, true);
    FixedSteps(80);
    EXPECT_FALSE(looper.isEnd);
    EXPECT_EQ(looper.loopTimes, 1);
    EXPECT_LT(looper.curPathIndex, 199);
}

// A tracker that came to a path through SwitchPath starts again when the path is rebuilt; one that had it from the
// scene does not. Switching to the path already followed changes nothing, not even an ended tracker.
TEST_F(WayPathTest, ARebuiltPathRestartsOnlyTheTrackersThatSwitchedToIt) {
    WayPath& path = Path(Straight(10, 10));
    WaypathTracker& switched = Swimmer(path, 1, false);
    Node& other = AddNode(screen, "Fish");
    auto& fromScene = other.Add<WaypathTracker>(Ref<WayPath>(path));
    fromScene.targetStep = 1;
    fromScene.trackDist = 1;
    fromScene.isLooping = false;
    engine.Step();
    EXPECT_EQ(other.Parent()->FindChild("Fish Waypoint Target") != nullptr, true);
    FixedSteps(20);
    ASSERT_GT(switched.curPathIndex, 0);
    const int before = fromScene.curPathIndex;
    ASSERT_GT(before, 0);

    path.AddPoints({{100, 0, 0}});
    EXPECT_EQ(switched.curPathIndex, 0);
    EXPECT_EQ(fromScene.curPathIndex, before);

    FixedSteps(300);
    ASSERT_TRUE(switched.isEnd);
    switched.SwitchPath(path);
    EXPECT_TRUE(switched.isEnd);
    EXPECT_EQ(switched.curPathIndex, 199);
}

}  // namespace
}  // namespace gh::lamp24
