#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tween.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

using testing::ElementsAre;

class MotionTest : public testing::Test {
protected:
    std::function<void()> Note(std::string what) {
        return [this, what] { trace.push_back(what); };
    }

    std::vector<std::string> trace;
    Engine engine;
    Node& node = Scenes::Current().AddChild("Node");
};

TEST_F(MotionTest, ATweenReadsItsStartLateAndEndsExactly) {
    Tweens::MoveX(node, 0.1f, 0.5).SetRelative().SetDelay(0.5).SetEase(Ease::OutElastic).OnComplete(Note("done"));
    Tweens::Fade(node, 0.3f, 0);
    engine.Run(0.25);
    EXPECT_EQ(node.alpha, 0.3f);
    node.position.x = 7;
    engine.Run(0.75);
    EXPECT_EQ(node.position.x, 7 + 0.1f);
    EXPECT_THAT(trace, ElementsAre("done"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(MotionTest, ASequenceKeepsItsOrderOnALongFrameAndInEveryLoop) {
    Tweens::Sequence(node)
        .AppendCallback(Note("first"))
        .Append(Tweens::MoveX(node, 10, 0.05).OnComplete(Note("x")))
        .Join(Tweens::MoveY(node, 20, 0.1))
        .AppendCallback([&] { trace.push_back(fmt::format("{}", node.position.y)); })
        .SetLoops(2)
        .OnComplete(Note("done"));
    engine.Step(0.3);
    EXPECT_THAT(trace, ElementsAre("first", "x", "20", "first", "x", "20", "done"));
}

TEST_F(MotionTest, YoyoComesBackAndAKilledOrOrphanedTweenCallsNothing) {
    Tweens::Sequence(node).Append(Tweens::Scale(node, 2, 0.1)).SetLoops(2, LoopType::Yoyo);
    Tween self = Tweens::Sequence(node);
    self.AppendCallback([&] { self.Kill(); }).AppendCallback(Note("killed"));
    Node& doomed = node.AddChild("Doomed");
    Tweens::Move(doomed, {1, 1}, 0.1).OnComplete(Note("orphan"));
    doomed.Destroy();
    engine.Run(0.5);
    EXPECT_EQ(node.scale.x, 1);
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(MotionTest, ClipEventsAreNeitherLostNorDoubled) {
    auto& animator = node.Add<Animator>(Clip("Run", 0.1).Looping().Emit(0, "start").Emit(0.1, "end", 7));
    animator.onEvent.Subscribe([&](const ClipEvent& event) { trace.push_back(event.name); });
    engine.Step(0.25);
    EXPECT_THAT(trace, ElementsAre("start", "end", "start", "end", "start"));
    EXPECT_NEAR(animator.NormalizedTime(), 2.5, 1e-4);

    trace.clear();
    engine.Run(1);
    EXPECT_EQ(trace.size(), 20u);

    trace.clear();
    animator.speed = -1;
    engine.Step(0.1);
    EXPECT_THAT(trace, ElementsAre("start", "end"));
}

TEST_F(MotionTest, AnAnimatorFollowsItsParametersAndPutsNodesBack) {
    const ExpectedErrors errors("no state \"Lost\"");
    node.position = {5, 5};
    auto& animator = node.Add<Animator>();
    animator.Add(Clip("Shut", 1)).Add(Clip("Open", 0.5).Slide({}, {0, 100}).Call(0.5, Note("open")));
    animator.When("Shut", "Open", Trigger("Knock")).Then("Open", "Shut");

    animator.SetTrigger("Knock");
    engine.Run(0.5);
    EXPECT_NEAR(node.position.y, 105, 0.01);
    engine.Run(1);
    EXPECT_TRUE(animator.IsIn("Shut"));
    EXPECT_THAT(trace, ElementsAre("open"));

    animator.Play("Open", 0.5);
    engine.Step();
    node.SetActive(false);
    EXPECT_EQ(node.position, Vec3(5, 5));
    EXPECT_TRUE(animator.IsIn("Shut"));
    animator.Play("Lost");
}

TEST_F(MotionTest, ASkeletonPlaysItsQueueAndMayBeReplacedFromItsOwnEvent) {
    auto& skeleton = node.Add<Skeleton>();
    skeleton.Add(Clip("in", 0.5).Pop().Emit(0.2, "hit")).Add(Clip("idle", 0.25));
    skeleton.onEvent.Subscribe([&](TrackEntry&, const ClipEvent& event) { trace.push_back(event.name); });
    skeleton.onComplete.Subscribe([&](TrackEntry& entry) {
        trace.push_back(entry.Name());
        if (entry.TrackTime() > 0.7f) skeleton.ClearTracks();
    });
    const Ref<TrackEntry> first = skeleton.SetAnimation(0, "in", false);
    skeleton.AddAnimation(0, "idle", true);
    engine.Run(3);
    EXPECT_THAT(trace, ElementsAre("hit", "in", "idle", "idle", "idle"));
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace gh
