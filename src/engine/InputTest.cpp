/*
 * Checks which node a tap reaches, how window pixels become screen points, and what buttons and
 * keys report. The fixture provides the screen, the engine and gestures such as Tap, Pull and
 * Drag. Expected points are in design units from the screen's centre, y up.
 */
#include "engine/Input.h"

#include "tests/support/WidgetTest.h"

namespace gh {
namespace {

using InputTest = WidgetTest;

TEST_F(InputTest, TapsGoToTheFrontMostWidgetThatBlocks) {
    Button& back = AddButton(screen, "Back", "", {}, {200, 200});
    Button& front = AddButton(screen, "Front", "", {}, {100, 100});
    AddBox(screen, "Decoration", kWhite, {}, {400, 400});
    EXPECT_EQ(Input::HitTest({0, 0}), &front.GetNode());
    EXPECT_EQ(Input::HitTest({80, 0}), &back.GetNode());
    // Only the 400 wide box is here, and a plain box doesn't block.
    EXPECT_EQ(Input::HitTest({150, 0}), nullptr);
    EXPECT_TRUE(Input::FindTapPoint(back.GetNode())) << "its rim shows";

    // Raises Back above Front. Front lies wholly within it, so no point of it is left to tap.
    SetSorting(back, 1);
    EXPECT_FALSE(Input::FindTapPoint(front.GetNode()));

    Node& dialog = AddCanvas(screen, "Dialog", SortingLayer::Sys);
    // First among its siblings, the dialog would be drawn behind the rest, but its sorting layer
    // still puts it in front.
    dialog.SetAsFirstSibling();
    Image& shade = AddShade(dialog, "Shade");
    EXPECT_EQ(Input::HitTest({0, 0}), &shade.GetNode());
    dialog.Add<InputGroup>().blocksPointer = false;
    EXPECT_EQ(Input::HitTest({0, 0}), &back.GetNode());

    back.interactable = false;
    EXPECT_EQ(Input::HitTest({0, 0}), &back.GetNode()) << "a locked button still covers";
    EXPECT_FALSE(Input::FindTapPoint(back.GetNode()));
    // A node scaled to nothing covers nothing, so Front shows again.
    back.GetNode().scale = {};
    EXPECT_EQ(Input::HitTest({0, 0}), &front.GetNode());
}

TEST_F(InputTest, MasksAndCamerasApplyToTaps) {
    Camera& camera = AddCamera(screen);
    camera.GetNode().rotation.z = 180;
    camera.GetNode().position = {50, 0, -18};
    Node& window = AddMask(screen, "Window", {250, 100}, {100, 100});
    SetSorting(window, 0).camera = camera;
    Node& button = AddButton(window, "Button", "", {}, {300, 300}).GetNode();

    // The button's centre (250, 100) is (200, 100) from the camera, and the half turn makes it
    // (-200, -100).
    EXPECT_LT(Distance(Screen::RectOf(button).Centre(), Vec2(-200, -100)), 0.01);
    EXPECT_EQ(Input::HitTest({-200, -100}), &button);
    // This point is (350, 100) in the world: inside the button, which spans 100 to 400, but
    // outside the window's 200 to 300. The inverted mask swaps the two results.
    EXPECT_EQ(Input::HitTest({-300, -100}), nullptr);
    window.Get<Mask>().inverted = true;
    EXPECT_EQ(Input::HitTest({-200, -100}), nullptr);
    EXPECT_EQ(Input::HitTest({-300, -100}), &button);
    window.Get<Mask>().SetEnabled(false);
    EXPECT_EQ(Input::HitTest({-200, -100}), &button);
}

TEST_F(InputTest, WindowPixelsFollowResizingAndTurning) {
    Window& window = Presenter::Get().GetWindow();
    const auto pointAt = [&](Vec2 pixel) {
        // Injected as a raw pixel, because InjectPointerMove would convert a screen point first
        // and hide a mistake in the conversion.
        window.Inject({.type = InputEvent::Type::PointerMove, .position = pixel});
        engine.Step();
        return Input::PointerPosition();
    };
    window.Resize(2732, 2000);  // twice the design size, with bars above and below
    // At twice the size the picture is 1536 high, leaving bars of (2000 - 1536) / 2 = 232, so this
    // pixel is the picture's top left corner.
    EXPECT_EQ(pointAt({0, 232}), Vec2(-683, 384));
    AddShade(screen, "Shade");
    pointAt({100, 100});
    EXPECT_FALSE(Input::IsPointerOverWidget()) << "the bars take no taps";

    window.Resize(1366, 768);
    Screen::SetPortrait(true);
    EXPECT_EQ(Screen::WindowSize(), kPortraitSize);
    EXPECT_EQ(screen.RectSize(), kPortraitSize);
    EXPECT_EQ(pointAt({768, 1366}), Vec2(384, -683));
}

TEST_F(InputTest, AButtonClicksOnlyWhenReleasedOverItWithoutHavingBeenHeld) {
    Button& button = AddButton(screen, "Spin", "", {}, {100, 100});
    button.holdTime = 1;
    std::string heard;
    ButtonHooks::Get().onAnyClick.Subscribe([&] { heard += "hook "; });
    button.onClick.Subscribe([&] { heard += "click "; });
    button.onHold.Subscribe([&] { heard += "hold "; });
    button.onRelease.Subscribe([&] { heard += "release "; });
    // Empties the log as it reads it, so each check sees only the latest gesture.
    const auto take = [&] { return std::exchange(heard, {}); };

    Tap({49, 49});
    EXPECT_EQ(take(), "release hook click ");
    // Let go 200 to the right, far beyond the button's edge at 50: a release without a click.
    Pull({0, 0}, {200, 0});
    Release();
    EXPECT_EQ(take(), "release ");
    // Still over the button at 20, but held past holdTime, and a hold takes the place of the
    // click.
    Drag({0, 0}, {20, 0});
    EXPECT_EQ(take(), "hold release ");

    Pull({0, 0}, {0, 0});
    button.interactable = false;
    Release();
    EXPECT_EQ(take(), "release ");

    button.interactable = true;
    Pull({0, 0}, {0, 0});
    button.GetNode().Destroy();
    // The step carries out the destruction, so the router's handle is empty when the pointer is
    // let go.
    engine.Step();
    Release();
    EXPECT_EQ(take(), "");
}

TEST_F(InputTest, KeysAreDownForOneFrameAndLetGoWhenTheWindowLosesFocus) {
    Input::InjectKey(*KeyFromName("space"), true);
    engine.Step();
    EXPECT_TRUE(Input::KeyDown(Key::Space));
    Input::InjectKey(Key::Space, true);  // the keyboard's repeat
    engine.Step();
    EXPECT_FALSE(Input::KeyDown(Key::Space));
    EXPECT_TRUE(Input::KeyHeld(Key::Space));
    Presenter::Get().GetWindow().Inject({.type = InputEvent::Type::FocusLost});
    engine.Step();
    EXPECT_TRUE(Input::KeyUp(Key::Space));
    EXPECT_FALSE(Input::KeyHeld(Key::Space));
}

}  // namespace
}  // namespace gh
