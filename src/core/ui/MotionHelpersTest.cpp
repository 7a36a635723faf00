/*
 * Runs the scrolling helpers in a live scene, with injected drags or a drag end raised by hand,
 * and checks where the content comes to rest. The fade needs no scene and is stepped directly.
 * Several tests also record the furthest point or the pages passed, because a right resting place
 * alone would not show a wrong path to it.
 */
#include <cmath>

#include "core/ui/ScreenFade.h"
#include "core/ui/ScrollViewFocus.h"
#include "engine/Build.h"
#include "tests/support/CoreTest.h"

namespace gh {
namespace {

class ScrollFocusTest : public CoreTest {
protected:
    // Cells 200 apart in a view 600 wide.
    template <class View>
    static View& AddRowOf(int cells) {
        View& view = AddScrollView<View>(Scenes::Root(), "Row", {}, {600, 200}, Axis::Horizontal);
        GridLayout& grid = view.content->template Add<GridLayout>();
        grid.rows = 1;
        grid.cellSize = {200, 200};
        view.content->size.x = 200.f * static_cast<float>(cells);
        for (int cell = 0; cell < cells; ++cell) {
            AddNode(view.content, "Cell");
        }
        return view;
    }

    // Moves the pointer over 30 frames, so the view sees a steady drag and not one jump, then
    // gives the fling 3 seconds to settle.
    void Drag(float from, float to) {
        constexpr int kFrames = 30;
        Input::InjectPointerDown({from, 0});
        for (int frame = 1; frame <= kFrames; ++frame) {
            engine.Step();
            Input::InjectPointerMove({Lerp(from, to, static_cast<float>(frame) / kFrames), 0});
        }
        Input::InjectPointerUp({to, 0});
        engine.Run(3);
    }
};

TEST_F(ScrollFocusTest, AFlingSettlesOnAButtonsEdge) {
    ScrollView& view = AddRowOf<ScrollView>(12);
    view.GetNode().Add<ScrollViewFocusCtrl>();
    // Adding the controller has already changed the width from the 2400 set for 12 cells.
    EXPECT_EQ(view.content->size.x, 2200);
    Drag(100, -30);
    // The finger moved 130 units, so anything beyond that comes from the fling, and a multiple of
    // 200 is a button's edge.
    EXPECT_LT(view.content->position.x, -130);
    EXPECT_EQ(std::fmod(view.content->position.x, 200), 0);
}

// With spacing, a fling that slows near the far end would aim one button past it and drag the content out there,
// against the view's springs; it has to come to rest at the end instead.
TEST_F(ScrollFocusTest, AFlingThatSlowsNearTheEndRestsThere) {
    ScrollView& view = AddRowOf<ScrollView>(12);
    GridLayout& grid = view.content->Get<GridLayout>();
    grid.spacing = {20, 0};
    view.GetNode().Add<ScrollViewFocusCtrl>().ScrollResize();
    engine.Step();
    // The content's place when its far end meets that of the view, which is 600 wide.
    const float end = -(view.content->size.x - 600);
    view.content->position.x = end + 110;
    // Raised by hand, so the fling starts from an exact place, 110 units short of the end.
    view.onDragEnd.Raise(PointerEvent{});
    float furthest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        engine.Step();
        furthest = std::min(furthest, view.content->position.x);
    }
    // 20 is one spacing: aiming at the button past the end would take the content at least that
    // far.
    EXPECT_GT(furthest, end - 20);
    EXPECT_EQ(view.velocity.x, 0);
    EXPECT_EQ(view.content->position.x, end);
}

// The first button's place lies a spacing beyond the start: a fling that slows near the start snaps there, and the
// view's spring brings the content back to its start.
TEST_F(ScrollFocusTest, AFlingThatSlowsNearTheStartSnapsJustBeyondItAndSpringsBack) {
    ScrollView& view = AddRowOf<ScrollView>(12);
    view.content->Get<GridLayout>().spacing = {18, 0};
    view.GetNode().Add<ScrollViewFocusCtrl>().ScrollResize();
    engine.Step();
    view.content->position.x = -150;
    // A positive speed carries the content towards its start, 150 units away.
    view.velocity = {100, 0};
    view.onDragEnd.Raise(PointerEvent{});
    float furthest = -150;
    for (int frame = 0; frame < 180; ++frame) {
        engine.Step();
        furthest = std::max(furthest, view.content->position.x);
    }
    EXPECT_FLOAT_EQ(furthest, 18);
    EXPECT_NEAR(view.content->position.x, 0, 0.01);
}

TEST_F(ScrollFocusTest, ANewerMoveEndsTheOneThatRuns) {
    ScrollView& view = AddRowOf<ScrollView>(12);
    engine.Step();
    const RoutineHandle first =
        view.StartRoutine(ScrollViewFocusFunctions::FocusAtPointCoroutine(view, {2400, 0}, 0.1f));
    engine.Run(0.5);
    // Starts while the first move is still meant to run; if both went on, they would pull the
    // content to different places.
    view.StartRoutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(view, view.content->Child(4), 2));
    engine.Run(0.6);
    EXPECT_FALSE(first.IsRunning());
    // The view is centred on the origin, so a world x near 0 means that the item is in its middle.
    EXPECT_NEAR(view.content->Child(4).WorldPosition().x, 0, 0.01);
}

TEST_F(ScrollFocusTest, APageViewGlidesToThePageUnderItsMiddle) {
    PageView& view = AddRowOf<PageView>(4);
    // Four cells fill 800 units, so a view of 600 held to its ends could not bring the first or
    // last page to its middle.
    view.movement = ScrollView::Movement::Unrestricted;
    view.LeftArrow = AddNode(view, "Left");
    view.RightArrow = AddNode(view, "Right");
    std::vector<int> passed;
    view.OnObjChange.Subscribe([&](int page) { passed.push_back(page); });

    Drag(250, -220);
    // The drag covers 470 units, more than two pages, and each page must be reported once and in
    // order.
    EXPECT_THAT(passed, testing::ElementsAre(1, 2, 3));
    EXPECT_NEAR(view.content->Child(3).WorldPosition().x, 0, 0.01);
    EXPECT_TRUE(view.LeftArrow->ActiveSelf());
    EXPECT_FALSE(view.RightArrow->ActiveSelf());
}

TEST(ScreenFadeTest, TakesAtLeastASecondAndPauses) {
    ScreenFade fade;
    fade.FadeIn(0.1f);
    // A fade of 0.1 s would be over by now; at the minimum of one second it is a quarter done.
    fade.Update(0.25f);
    fade.Pause();
    // Pausing twice must not resume: the 5 seconds that follow leave the alpha at 0.25.
    fade.Pause();
    fade.Update(5);
    EXPECT_EQ(fade.Alpha(), 0.25f);
    fade.Proceed();
    fade.Update(5);
    EXPECT_EQ(fade.Alpha(), 1);
    EXPECT_EQ(fade.Status(), ScreenFade::FadeStatus::FadeStop);
}

}  // namespace
}  // namespace gh
