/*
 * Checks how scenes, nodes, components, routines and timers behave while the engine is advanced by
 * hand. The fixture holds the engine and one node with a plain component. Tracer writes its
 * callbacks into a shared list of strings, which many tests compare with the expected order. Step
 * runs one frame and Run a stretch of seconds, and the expected numbers rest on frames of 1/60 s.
 * Tests that provoke a failure declare ExpectedErrors before it happens.
 */
#include "engine/Engine.h"

#include <gmock/gmock.h>

#include "engine/Scenes.h"
#include "engine/draw/Screen.h"
#include "tests/support/ExpectedErrors.h"

namespace gh {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Notes its callbacks as name and event, for example "a create". The list is held by reference, so
// it has to outlive the component.
class Tracer : public Component {
public:
    Tracer(Trace& trace, std::string name) : trace_(trace), name_(std::move(name)) {}

    std::function<void()> onFrame;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
        Note("frame");
        // Runs after the note, so a hook that fails still leaves its "frame" entry in the trace.
        if (onFrame) onFrame();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string_view what) { trace_.push_back(fmt::format("{} {}", name_, what)); }

    Trace& trace_;
    std::string name_;
};

class EngineTest : public testing::Test {
protected:
    // Members are destroyed in reverse, so the trace outlives the engine and any Tracer that
    // reports while it is torn down. node and owner come last because they need a running engine.
    Trace trace;
    Engine engine;
    Node& node = Scenes::Current().AddChild("Node");
    Component& owner = node.Add<Component>();
};

TEST_F(EngineTest, ASceneIsWiredBeforeItIsCreatedAndEndsBeforeTheNext) {
    Scenes::Register("A", [&](Node& scene) {
        scene.AddChild("Shown").Add<Tracer>(trace, "a");
        // Made inactive before the build is over, this one gets no create at all, so its name must
        // be missing from the trace.
        scene.AddChild("Hidden").Add<Tracer>(trace, "never").SetActive(false);
        trace.push_back("built");
    });
    Scenes::Register("B", [&](Node& scene) { scene.Add<Tracer>(trace, "b"); }, Scenes::Source::Bundled);
    const Ref<Node> persistent = Scenes::AddPersistent("Kept");

    Scenes::Load("A");
    // Asking again before the next frame must not build the scene twice: "built" appears once.
    Scenes::Load("A");
    engine.Step();
    // B was registered as bundled, so it can't be loaded until a bundle lists it.
    EXPECT_FALSE(Scenes::CanLoad("B"));
    const Object bundle;
    Scenes::List(bundle, "B");
    Scenes::Load("B");
    // The swap comes ahead of the frame callbacks: A ends without a second "a frame", and B has
    // its first frame in this same step.
    engine.Step();

    EXPECT_THAT(trace, ElementsAre("built", "a create", "a enable", "a start", "a frame", "a disable", "a destroy",
                                   "b create", "b enable", "b start", "b frame"));
    EXPECT_TRUE(persistent);
}

TEST_F(EngineTest, DestroyingDuringAFrameWaitsForItsEndAndAFailureEndsOneCallback) {
    const ExpectedErrors errors("empty handle to Node");
    const Ref<Node> victim = node.AddChild("Victim");
    node.Add<Tracer>(trace, "killer").onFrame = [&] {
        victim->Destroy();
        // The second request in the same frame must add nothing; the destroy is counted below.
        victim->Destroy();
    };
    victim->Add<Tracer>(trace, "victim");
    node.Add<Tracer>(trace, "last");
    engine.Step();
    EXPECT_THAT(trace, testing::Contains("victim frame"));
    EXPECT_THAT(trace, testing::Contains("victim destroy").Times(1));

    trace.clear();
    // The victim's handle is empty by now, so the killer's hook fails on its first line, after
    // "killer frame" was noted. The failure stays in that callback and "last" still gets its turn.
    engine.Step();
    EXPECT_THAT(trace, ElementsAre("killer frame", "last frame"));
}

TEST_F(EngineTest, RoutinesRunAtOnceAndWaitExactly) {
    const auto child = [&]() -> Routine {
        trace.push_back("child");
        co_await Seconds(0.5);
    };
    bool open = false;
    // StartRoutine runs the body up to its first wait, nested routine included, so "child" is
    // there before any frame. The half second is over at frame 30.
    owner.StartRoutine([&]() -> Routine {
        co_await child();
        trace.push_back(std::to_string(Time::FrameCount()));
        co_await Until([&] { return open; });
        // What follows runs inside a fixed step, where Delta is 0.02 and not the frame's 1/60.
        co_await NextFixedStep();
        trace.push_back(fmt::format("{}", Time::Delta()));
    });
    EXPECT_THAT(trace, ElementsAre("child"));
    engine.Run(1);
    open = true;
    engine.Run(0.1);
    EXPECT_THAT(trace, ElementsAre("child", "30", "0.02"));
}

TEST_F(EngineTest, ARoutineMayStopHideOrDestroyItsOwner) {
    const std::function<void(Component&)> endings[] = {[](Component& self) { self.StopAllRoutines(); },
                                                       [](Component& self) { self.SetActive(false); },
                                                       [](Component& self) { self.GetNode().Destroy(); }};
    // Each ending strikes the routine from within its own body. The body isn't cut off there, so
    // `local` must still be alive for the push, but the second wait never returns: one entry, not
    // two.
    for (const auto& end : endings) {
        trace.clear();
        Component& self = node.AddChild("Owner").Add<Component>();
        const RoutineHandle routine = self.StartRoutine([&]() -> Routine {
            const std::string local = "runs on to its next wait, locals and all";
            co_await NextFrame();
            end(self);
            trace.push_back(local);
            co_await NextFrame();
            trace.push_back("too far");
        });
        engine.Run(0.1);
        EXPECT_EQ(trace.size(), 1u);
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(EngineTest, AChildsFailureEndsItsCallerOnly) {
    const ExpectedErrors errors("has no child 3");
    const auto child = [&]() -> Routine {
        co_await NextFrame();
        node.Child(3);
    };
    // The exception from child comes out of the co_await and ends this routine too. The next one
    // waits on the handle instead of nesting, so to it a failure is just an ending.
    const RoutineHandle failing = owner.StartRoutine([&]() -> Routine {
        co_await child();
        trace.push_back("too far");
    });
    owner.StartRoutine([&]() -> Routine {
        co_await failing;
        trace.push_back("went on");
    });
    engine.Run(0.1);
    EXPECT_THAT(trace, ElementsAre("went on"));
}

TEST_F(EngineTest, ARoutineStopsByNameByHandleOrFromInsideAndTakesItsChildAlong) {
    std::map<std::string, int> frames;
    const auto count = [&](std::string name) -> std::function<Routine()> {
        // `name` is copied because this lambda outlives the call to count, while `frames` belongs
        // to the test and can be captured by reference.
        return [&, name]() -> Routine {
            for (;;) {
                ++frames[name];
                co_await NextFrame();
            }
        };
    };
    owner.StartRoutine(count("named"), "Named");
    owner.StartRoutine(count("other"), "Other");
    RoutineHandle parent = owner.StartRoutine([&]() -> Routine { co_await count("child")(); });
    RoutineHandle self;
    self = owner.StartRoutine([&]() -> Routine {
        // The body starts before StartRoutine has returned, so `self` is assigned only once this
        // first wait hands control back.
        co_await NextFrame();
        self.Stop();
        trace.push_back("on to the next wait");
        co_await NextFrame();
        trace.push_back("too far");
    });
    bool waited = false;
    owner.StartRoutine([&]() -> Routine {
        co_await parent;
        waited = true;
    });
    // Starting counted 1 at once and this step makes it 2, where "named" and "child" stay when
    // stopped. "other" goes on for about six frames more.
    engine.Step();
    owner.StopRoutine("Named");
    parent.Stop();
    engine.Run(0.1);

    EXPECT_EQ(frames["named"], 2);
    EXPECT_EQ(frames["child"], 2) << "a nested routine ends with its caller";
    EXPECT_GT(frames["other"], 5);
    EXPECT_THAT(trace, ElementsAre("on to the next wait"));
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(waited);

    node.SetActive(false);
    EXPECT_FALSE(owner.StartRoutine(count("hidden")).IsRunning());
    // Uses count because frames["hidden"] would add the very entry that must be missing.
    EXPECT_EQ(frames.count("hidden"), 0u) << "a hidden node starts none";
}

// A held routine waits where it is, a frame wait too, and let go it waits out only what was left of its time.
TEST_F(EngineTest, AHeldRoutineWaitsAndGoesOnWithTheRestOfItsTime) {
    owner.StartRoutine([&]() -> Routine {
        co_await Seconds(1);
        trace.push_back(fmt::format("{:.1f}", Time::Now()));
        co_await NextFrame();
        trace.push_back("frame");
    });
    // Uses 0.4 s of the second. The 2 s on hold don't count, so 0.6 s are left: 0.5 s more is too
    // little, and the wait ends at 0.4 + 2 + 0.6 = 3.0.
    engine.Run(0.4);
    owner.HoldRoutines(true);
    engine.Run(2);
    EXPECT_THAT(trace, ElementsAre());
    owner.HoldRoutines(false);
    engine.Run(0.5);
    EXPECT_THAT(trace, ElementsAre());
    engine.Run(0.2);
    ASSERT_THAT(trace, ElementsAre("3.0", "frame"));
}

TEST_F(EngineTest, TimersOutlastHidingAndRealOnesIgnoreTheTimeScale) {
    int game = 0, real = 0;
    owner.InvokeRepeating("game", 0.25, 0.25, [&] { ++game; });
    owner.InvokeRepeating("real", 0.25, 0.25, [&] { ++real; }, Clock::Real);
    owner.Invoke("cancel", 1.1, [&] { owner.CancelInvoke("real"); }, Clock::Real);
    node.SetActive(false);
    Time::SetScale(0.5);
    // Two real seconds at half scale are one game second, so "game" fires at 0.25, 0.5, 0.75 and
    // 1. "real" fires at the same readings of its own clock and is cancelled at 1.1, before a
    // fifth at 1.25.
    engine.Run(2);
    EXPECT_EQ(game, 4);
    EXPECT_EQ(real, 4);
    EXPECT_FALSE(owner.IsInvoking("cancel"));
}

TEST_F(EngineTest, ReparentingCanKeepTheWorldPlaceEvenWithAFlatZ) {
    // The screen's top left is (-683, 384), and the offset makes it (-673, 374). The pivot is that
    // same corner, so the rect reaches 100 to the right and 50 down.
    Node& corner = Scenes::Current().AddChild("Corner", {10, -10}, {100, 50}).PinTo({0, 1});
    EXPECT_EQ(corner.WorldRect(), (Rect{{-673, 324}, {-573, 374}}));

    node.position = {30, 40};
    node.rotation.z = 90;
    node.scale = {2, 2, 0};
    corner.SetParent(node, true);
    EXPECT_LT(Distance(corner.WorldRect().min, {-673, 324}), 0.01);
    // The new parent doubles x and y, so 1 / 2 = 0.5 keeps the size. The z scale takes no part and
    // stays 1.
    EXPECT_EQ(corner.scale, Vec3(0.5, 0.5, 1));
    EXPECT_THROW(node.SetParent(corner), std::invalid_argument);
}

TEST_F(EngineTest, TheTreeIsSearchedByPathTypeAndTagHiddenPartsOnlyWhenAsked) {
    Node& shelf = node.AddChild("Shelf");
    Node& box = shelf.AddChild("Box");
    box.tag = "prize";
    box.AddChild("Coin").Add<Tracer>(trace, "coin");
    Node& last = shelf.AddChild("Last");
    box.SetActive(false);

    // Following a path from a node ignores hiding. The searches below leave out the hidden Box and
    // what is in it unless told otherwise.
    EXPECT_EQ(&node.Child("Shelf/Box/Coin"), node.FindChild("Shelf/Box/Coin"));
    EXPECT_EQ(&shelf.Child(1), &last);
    EXPECT_THROW(shelf.Child(2), std::out_of_range);
    EXPECT_EQ(node.FindChild("Shelf/Nothing"), nullptr);
    EXPECT_NE(Scenes::FindNode("Box/Coin", true), nullptr);
    EXPECT_EQ(Scenes::FindNode("Box/Coin"), nullptr);
    EXPECT_EQ(Scenes::FindTagged("prize", true).size(), 1u);
    EXPECT_TRUE(Scenes::FindTagged("prize").empty());
    EXPECT_NE(node.FindInChildren<Tracer>(true), nullptr);
    EXPECT_EQ(node.FindInChildren<Tracer>(), nullptr);
    // Coin's own flag stays on; only its parent hides it.
    EXPECT_TRUE(box.Child("Coin").ActiveSelf());
    EXPECT_FALSE(box.Child("Coin").ActiveInHierarchy());

    last.SetAsFirstSibling();
    EXPECT_EQ(&shelf.Child(0), &last);
    EXPECT_EQ(box.SiblingIndex(), 1);
}

TEST_F(EngineTest, AClonesComponentsAreCreatedOnceItIsBuiltAndItsDeathCanWait) {
    const Template coin{"Coin", [&](Node& clone) {
                            clone.Add<Tracer>(trace, "coin");
                            clone.AddChild("Face");
                            trace.push_back("built");
                        }};
    Node& clone = node.Instantiate(coin);
    EXPECT_EQ(clone.name, "Coin(Clone)");
    // The builder finishes before the first callback, so a component finds the whole clone at its
    // create. Start has to wait for a frame.
    EXPECT_THAT(trace, ElementsAre("built", "coin create", "coin enable"));

    const Ref<Node> kept = clone;
    clone.DestroyAfter(0.5);
    engine.Run(0.4);
    EXPECT_TRUE(kept);
    engine.Run(0.2);
    EXPECT_FALSE(kept);
    EXPECT_THAT(trace, testing::Contains("coin destroy").Times(1));
}

TEST_F(EngineTest, ScreenPointsGoToANodesOwnSpaceAndBackThroughTurnsAndAFlatZ) {
    node.position = {100, 50, 7};
    node.rotation.z = 30;
    node.scale = {2, 0.5f, 0};
    Node& inner = node.AddChild("Inner", {10, 20});
    for (const Vec2 local : {Vec2(0, 0), Vec2(13, -4), Vec2(-250, 90)}) {
        const Vec2 screen = Screen::FromLocal(inner, local);
        EXPECT_LT(Distance(Screen::ToLocal(inner, screen), local), 1e-3f);
        EXPECT_LT(Distance(inner.ToLocal(inner.ToWorld(local)), local), 1e-3f);
    }
    // (10, 20) scaled by (2, 0.5) is (20, 10), which is then turned by 30 degrees and moved by the
    // node's position.
    EXPECT_LT(Distance(Screen::FromLocal(inner), Vec2(100, 50) + Vec2(20, 10).Rotated(30)), 1e-3f);
    node.scale = {0, 1, 1};
    EXPECT_EQ(inner.ToLocal({5, 5}), Vec2()) << "a flattened node gives its origin";
}

}  // namespace
}  // namespace gh
