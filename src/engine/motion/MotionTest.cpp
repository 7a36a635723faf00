/*
 * Plays tweens, animators, skeletons, particles and trails on real nodes and checks the values and
 * events that come out. Each test gets its own engine and one node, starts a motion, lets time
 * pass through engine.Run or engine.Step, and then reads node fields and trace. Callbacks append
 * to trace, so one ElementsAre checks their order, their number and that nothing else was called.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Scenes.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Particles.h"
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

    // Members are destroyed in reverse order, so trace outlives the engine and can still take a
    // callback while that shuts down.
    std::vector<std::string> trace;
    // It must come before node, whose initialiser already asks for the current scene.
    Engine engine;
    Node& node = Scenes::Current().AddChild("Node");
};

// A trail held to a length keeps that much of its path however slowly its node goes on, and none held to nothing;
// otherwise it keeps what its time covers.
TEST_F(MotionTest, ATrailKeepsItsLengthOrItsTime) {
    Trail& trail = node.Add<Trail>(4.f, 0.1f, kWhite);
    const auto move = [&](float step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            node.position.x += step;
            engine.Run(0.02);
        }
    };
    // Five moves of 0.02 s fill the trail's 0.1 s, which at 10 units each makes about 50 units.
    move(10, 20);
    EXPECT_GE(trail.Length(), 50) << "0.1 s of 10 units a frame, give or take one";
    EXPECT_LE(trail.Length(), 60);

    // Half a minute outlasts the whole test, so from here only the length cap cuts: 20 moves of 10
    // lay 200 units, of which 80 stay.
    trail.seconds = 30;
    trail.maxLength = 80;
    move(10, 20);
    EXPECT_NEAR(trail.Length(), 80, 0.01);
    // These 40 units are less than the cap, so the ribbon must still hold 40 units of the older,
    // faster path.
    move(1, 40);
    EXPECT_NEAR(trail.Length(), 80, 0.01);
    trail.maxLength = 0;
    move(1, 1);
    EXPECT_EQ(trail.Length(), 0);
}

TEST_F(MotionTest, ATweenReadsItsStartLateAndEndsExactly) {
    // The delay takes up the first 0.5 s and the move the second; the relative 0.1 is added to
    // wherever the node stands when the delay ends, which is 7.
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
    // Join runs the y move beside the x move, so a loop lasts 0.1 s, the longer of the two, and
    // the callback after them must see y at 20.
    Tweens::Sequence(node)
        .AppendCallback(Note("first"))
        .Append(Tweens::MoveX(node, 10, 0.05).OnComplete(Note("x")))
        .Join(Tweens::MoveY(node, 20, 0.1))
        .AppendCallback([&] { trace.push_back(fmt::format("{}", node.position.y)); })
        .SetLoops(2)
        .OnComplete(Note("done"));
    // One frame covers both loops of 0.1 s, yet each callback must see y as it is at its own
    // moment.
    engine.Step(0.3);
    EXPECT_THAT(trace, ElementsAre("first", "x", "20", "first", "x", "20", "done"));
}

TEST_F(MotionTest, YoyoComesBackAndAKilledOrOrphanedTweenCallsNothing) {
    Tweens::Sequence(node).Append(Tweens::Scale(node, 2, 0.1)).SetLoops(2, LoopType::Yoyo);
    Tween self = Tweens::Sequence(node);
    // The first callback kills the sequence it runs in, so the one after it must stay silent.
    self.AppendCallback([&] { self.Kill(); }).AppendCallback(Note("killed"));
    Node& doomed = node.AddChild("Doomed");
    Tweens::Move(doomed, {1, 1}, 0.1).OnComplete(Note("orphan"));
    // Destroyed before any frame has run, so its tween loses its node and must not report
    // completion.
    doomed.Destroy();
    engine.Run(0.5);
    EXPECT_EQ(node.scale.x, 1);
    EXPECT_THAT(trace, testing::IsEmpty());
}

// Each kind of tween, started on a node at rest, run well past its end.
TEST_F(MotionTest, EveryKindOfTweenEndsExactlyWhereItShould) {
    struct Case {
        const char* name;
        std::function<void(Node&)> start;
        std::function<void(const Node&)> check;
        bool lasts = true;
    };
    const Vec3 rest{3, 4, 0};
    // Shakes and punches return to rest, and From ends at the value the node had. Incremental
    // loops add up: from x = 3, three loops of 10 end at 33, and from y = 4 at 34 even when they
    // take no time. A yoyo of two loops ends where it began.
    const Case cases[] = {
        {"shake", [](Node& n) { Tweens::Shake(n, {30, 30}, 0.4); },
         [&](const Node& n) { EXPECT_EQ(n.position, rest); }},
        {"shake rotation", [](Node& n) { Tweens::ShakeRotation(n, 40, 0.4); },
         [](const Node& n) { EXPECT_EQ(n.rotation, Vec3()); }},
        {"punch position", [](Node& n) { Tweens::PunchPosition(n, {0, 50, 0}, 0.4); },
         [&](const Node& n) { EXPECT_EQ(n.position, rest); }},
        {"punch scale, flat in z", [](Node& n) { Tweens::PunchScale(n, {0.5f, 0.5f, 0}, 0.4); },
         [](const Node& n) { EXPECT_EQ(n.scale, Vec3(1, 1, 0)); }},
        {"path", [](Node& n) { Tweens::Path(n, {{10, 0, 0}, {10, 10, 0}, {-7, 2, 0}}, 0.4); },
         [](const Node& n) { EXPECT_EQ(n.position, Vec3(-7, 2, 0)); }},
        {"jump", [](Node& n) { Tweens::Jump(n, {50, 4, 0}, 30, 2, 0.4); },
         [](const Node& n) { EXPECT_EQ(n.position, Vec3(50, 4, 0)); }},
        {"two turns", [](Node& n) { Tweens::Rotate(n, 720, 0.4); },
         [](const Node& n) { EXPECT_EQ(n.rotation.z, 720); }},
        {"tint", [](Node& n) { Tweens::Tint(n, Rgb(0x336699), 0.4); },
         [](const Node& n) { EXPECT_EQ(n.color, Rgb(0x336699)); }},
        {"from", [](Node& n) { Tweens::MoveX(n, -20, 0.4).From(); },
         [&](const Node& n) { EXPECT_EQ(n.position, rest); }},
        {"incremental loops",
         [](Node& n) { Tweens::MoveX(n, 10, 0.1).SetRelative().SetLoops(3, LoopType::Incremental); },
         [](const Node& n) { EXPECT_EQ(n.position.x, 33); }},
        {"no time, there and back", [](Node& n) { Tweens::ScaleX(n, 2, 0).SetLoops(2, LoopType::Yoyo); },
         [](const Node& n) { EXPECT_EQ(n.scale, Vec3(1, 1, 0)); }, false},
        {"no time, incremental",
         [](Node& n) { Tweens::MoveY(n, 10, 0).SetRelative().SetLoops(3, LoopType::Incremental); },
         [](const Node& n) { EXPECT_EQ(n.position.y, 34); }, false},
    };
    for (const Case& tween : cases) {
        SCOPED_TRACE(tween.name);
        Node& subject = node.AddChild(tween.name);
        subject.position = rest;
        subject.scale.z = 0;
        tween.start(subject);
        engine.Run(0.2);
        EXPECT_EQ(Tweens::IsTweening(subject), tween.lasts);
        engine.Run(1);
        EXPECT_FALSE(Tweens::IsTweening(subject));
        tween.check(subject);
        subject.Destroy();
    }
}

TEST_F(MotionTest, ATweensTimeScaleAndClockAreItsOwn) {
    Node& slow = node.AddChild("Slow");
    Node& real = node.AddChild("Real");
    // 0.6 s at a quarter speed is 0.15 s of game time, halved again to 0.075 s: 15% of the 0.5 s
    // move, hence 1.5 of 10 units.
    Tweens::MoveX(slow, 10, 0.5).SetTimeScale(0.5f).SetEase(Ease::Linear);
    Tweens::MoveX(real, 10, 0.5).SetClock(Clock::Real).SetEase(Ease::Linear);
    Time::SetScale(0.25f);
    engine.Run(0.6);
    EXPECT_NEAR(slow.position.x, 1.5, 0.2) << "a quarter of the game's time, and half of that";
    EXPECT_EQ(real.position.x, 10);
    Time::SetScale(1);
}

TEST_F(MotionTest, ClipEventsAreNeitherLostNorDoubled) {
    auto& animator = node.Add<Animator>(Clip("Run", 0.1).Looping().Emit(0, "start").Emit(0.1, "end", 7));
    animator.onEvent.Subscribe([&](const ClipEvent& event) { trace.push_back(event.name); });
    // In one frame the clip passes 0, 0.1 and 0.2. Where two rounds meet, the end of the earlier
    // one comes before the start of the later one.
    engine.Step(0.25);
    EXPECT_THAT(trace, ElementsAre("start", "end", "start", "end", "start"));
    EXPECT_NEAR(animator.NormalizedTime(), 2.5, 1e-4);

    trace.clear();
    engine.Run(1);
    EXPECT_EQ(trace.size(), 20u);

    trace.clear();
    animator.speed = -1;
    // Backwards from 1.25 to 1.15 s it crosses the seam at 1.2 once, meeting the start of the
    // later round before the end of the earlier one.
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
    // Hidden halfway through Open, the animator must give the node its rest back and return to its
    // first state.
    node.SetActive(false);
    EXPECT_EQ(node.position, Vec3(5, 5));
    EXPECT_TRUE(animator.IsIn("Shut"));
    animator.Play("Lost");
}

TEST_F(MotionTest, AnAnimatorsPaceComesFromAParameterAndItsControllerMayBeSwapped) {
    auto& animator = node.Add<Animator>();
    animator.Add(Clip("Walk", 2).Slide({}, {100, 0}, Ease::Linear), 1, "Pace").Add(Clip("Rest", 1));
    EXPECT_EQ(animator.StateName(), "Walk");
    EXPECT_EQ(animator.ClipLength(), 2);
    EXPECT_EQ(animator.ClipLength("Rest"), 1);

    // Pace multiplies the state's speed of 1: half a second covers 1 s of the 2 s clip, which is
    // 0.5.
    animator.SetFloat("Pace", 2);
    engine.Run(0.5);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.01);
    animator.SetEnabled(false);
    engine.Run(0.5);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5, 0.01) << "a disabled animator stands still";
    animator.SetEnabled(true);
    // Starts at 0.9 of the clip; half a second at double pace adds 0.5, while the slide, which
    // doesn't loop, stays at its end of 100.
    animator.Play("Walk", 0.9f);
    engine.Run(0.5);
    EXPECT_NEAR(animator.NormalizedTime(), 1.4, 0.01) << "it keeps counting past the end";
    EXPECT_EQ(node.position.x, 100);

    animator.Rebind();
    EXPECT_EQ(animator.GetFloat("Pace"), 0);
    EXPECT_EQ(node.position.x, 0);

    auto flight = std::make_shared<AnimatorController>();
    flight->Add(Clip("Fly", 1).Slide({}, {0, 50}, Ease::Linear));
    animator.Play("Walk", 0.5);
    engine.Step();
    animator.SetController(flight);
    EXPECT_EQ(animator.StateName(), "Fly");
    EXPECT_EQ(node.position, Vec3()) << "the old clip lets go of the node";
    animator.speed = -1;
    animator.Play("Fly", 1);
    engine.Run(0.5);
    EXPECT_NEAR(node.position.y, 25, 0.5) << "played backwards";
}

TEST_F(MotionTest, ASkeletonPlaysItsQueueAndMayBeReplacedFromItsOwnEvent) {
    auto& skeleton = node.Add<Skeleton>();
    skeleton.Add(Clip("in", 0.5).Pop().Emit(0.2, "hit")).Add(Clip("idle", 0.25));
    skeleton.onEvent.Subscribe([&](TrackEntry&, const ClipEvent& event) { trace.push_back(event.name); });
    skeleton.onComplete.Subscribe([&](TrackEntry& entry) {
        trace.push_back(entry.Name());
        // Track time runs on across loops, so idle completes at 0.25 and 0.5, and at 0.75 clears
        // the tracks from within its own event. The entry before it completes at 0.5 and so lets
        // the queue go on.
        if (entry.TrackTime() > 0.7f) skeleton.ClearTracks();
    });
    const Ref<TrackEntry> first = skeleton.SetAnimation(0, "in", false);
    skeleton.AddAnimation(0, "idle", true);
    engine.Run(3);
    EXPECT_THAT(trace, ElementsAre("hit", "in", "idle", "idle", "idle"));
    EXPECT_FALSE(first);
}

TEST_F(MotionTest, AQueuedEntryStartsAfterItsDelayOrWhenTheOneBeforeCompletes) {
    auto& skeleton = node.Add<Skeleton>();
    skeleton.Add(Clip("idle", 1).Looping()).Add(Clip("jump", 0.5)).Add(Clip("land", 0.5));
    skeleton.onStart.Subscribe(
        [&](TrackEntry& entry) { trace.push_back(fmt::format("{} at {:.2f}", entry.Name(), Time::Now())); });
    skeleton.SetAnimation(0, "idle", true);
    // A positive delay counts from the start of the entry before, so jump cuts into the looping
    // idle at 0.3 s.
    skeleton.AddAnimation(0, "jump", false, 0.3);
    // A negative one counts back from the end of jump: 0.3 + 0.5 - 0.1 = 0.7 s.
    skeleton.AddAnimation(0, "land", false, -0.1);
    engine.Run(1.5);
    EXPECT_THAT(trace, ElementsAre("idle at 0.00", "jump at 0.30", "land at 0.70"));
    EXPECT_EQ(skeleton.AnimationName(), "land");
}

TEST_F(MotionTest, ASkeletonIsDressedTintedAndSwappedAndItsAnchorsAreFollowed) {
    const ExpectedErrors errors("no skin \"Lost\"");
    Node& arm = node.AddChild("Arm");
    Node& hand = arm.AddChild("Hand", {0, 10});
    auto data = std::make_shared<SkeletonData>();
    data->Add(Clip("reach", 1).On("Arm").Slide({}, {100, 0}, Ease::Linear));
    data->skins["Gold"] = [](Node& figure) { figure.Child("Arm/Hand").color = Rgb(0xFFD700); };
    auto& skeleton = node.Add<Skeleton>(data);
    Node& star = Scenes::Current().AddChild("Star");
    star.Add<AnchorFollower>(Ref<Node>(skeleton.Anchor("Hand")));

    // 4 times 0.25 is 1, so half a second brings the arm half of its 100 units, and the star goes
    // along with the hand.
    skeleton.SetAnimation(0, "reach", false).timeScale = 4;
    skeleton.timeScale = 0.25f;
    engine.Run(0.5);
    EXPECT_NEAR(star.WorldPosition().x, 50, 2) << "the two time scales multiply";
    EXPECT_NEAR(star.WorldPosition().y, 10, 0.01);

    skeleton.SetSkin("Gold");
    EXPECT_EQ(hand.color, Rgb(0xFFD700));
    skeleton.SetSkin("Lost");
    skeleton.SetTint(Rgb(0x102030));
    EXPECT_EQ(node.color, Rgb(0x102030));
    EXPECT_EQ(hand.color, Rgb(0x102030));

    auto other = std::make_shared<SkeletonData>();
    other->setUp = [this](Node&) { trace.push_back("set up"); };
    skeleton.SetData(other);
    EXPECT_EQ(skeleton.AnimationName(0), "");
    EXPECT_EQ(arm.position, Vec3()) << "what the track moved is back at rest";
    EXPECT_THAT(trace, ElementsAre("set up"));
}

TEST_F(MotionTest, ASkeletonTakesItsDataDefaultsPosesAtOnceAndRunsOnWhileHidden) {
    Node& arm = node.AddChild("Arm");
    arm.AddChild("Hand", {0, 10});
    auto data = std::make_shared<SkeletonData>();
    data->Add(Clip("idle", 1).Looping()).Add(Clip("reach", 1).On("Arm").Slide({20, 0}, {100, 0}, Ease::Linear));
    data->skins["Gold"] = [](Node& figure) { figure.Child("Arm/Hand").color = Rgb(0xFFD700); };
    data->defaultSkin = "Gold";
    data->defaultClip = "idle";
    auto& skeleton = node.Add<Skeleton>();
    skeleton.SetData(data);
    EXPECT_EQ(skeleton.AnimationName(), "idle");
    EXPECT_EQ(arm.Child("Hand").color, Rgb(0xFFD700));

    skeleton.SetAnimation(0, "reach", false);
    // Zero seconds still pose the figure: the slide stands at its first value, 20. Half a second
    // later it is halfway to 100, at 60.
    skeleton.Update(0);
    EXPECT_NEAR(arm.position.x, 20, 0.01) << "posed without a frame";
    skeleton.Update(0.5);
    EXPECT_NEAR(arm.position.x, 60, 0.01);

    skeleton.SetAnimation(0, "reach", false).onComplete.Subscribe([&](TrackEntry&) { trace.push_back("reached"); });
    node.SetActive(false);
    engine.Run(1.2);
    EXPECT_THAT(trace, ElementsAre("reached")) << "a hidden figure still finishes";

    Node& star = Scenes::Current().AddChild("Star");
    node.SetActive(true);
    // Bound by skeleton and name, so the follower can find the new Hand, under Body, once the old
    // one has gone with its Arm.
    star.Add<AnchorFollower>(skeleton, "Hand");
    engine.Run(0.1);
    EXPECT_NEAR(star.WorldPosition().y, 10, 0.01);
    auto other = std::make_shared<SkeletonData>();
    other->setUp = [](Node& figure) {
        figure.Child("Arm").Destroy();
        figure.AddChild("Body").AddChild("Hand", {0, -40});
    };
    skeleton.SetData(other);
    engine.Run(0.1);
    EXPECT_NEAR(star.WorldPosition().y, -40, 0.01) << "bound again by name";
}

TEST_F(MotionTest, ParticlesInTheAirOutliveAStopButNotAClearOrAHiding) {
    // With a life of 0.3 s none dies within the first 0.2 s, where 20 from the burst and 20 from
    // the rate would make 40 without the limit.
    auto& sparks =
        node.Add<Particles>(ParticleStyle{.rate = 100, .burst = 20, .duration = 0.5f, .life = {0.3f}, .limit = 30});
    EXPECT_EQ(sparks.Count(), 20) << "the burst comes when it is shown";
    engine.Run(0.2);
    EXPECT_EQ(sparks.Count(), 30) << "no more than the limit";
    sparks.Stop();
    EXPECT_FALSE(sparks.IsStopped());
    engine.Run(0.35);
    EXPECT_TRUE(sparks.IsStopped());

    sparks.Play();
    sparks.Emit(5);
    EXPECT_EQ(sparks.Count(), 25);
    engine.Run(1);
    EXPECT_FALSE(sparks.IsEmitting()) << "one play lasts its duration";
    sparks.Play();
    node.SetActive(false);
    EXPECT_TRUE(sparks.IsStopped());
}

}  // namespace
}  // namespace gh
