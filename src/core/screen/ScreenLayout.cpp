/*
 * Keeps the window, the cameras and the canvas scalers in agreement on one orientation. Setting an
 * orientation turns the screen and records the choice in the interface store; the SetAspectRatio
 * overloads then refit cameras and scalers, and the canvas match reads that stored orientation, so
 * turning has to come before fitting. For the games that follow the device, a routine does both
 * steps and tells the listeners last. The F2 key does the first step only.
 */
#include "core/screen/ScreenLayout.h"

#include "core/Stores.h"
#include "core/SysManager.h"
#include "core/traits/Families.h"
#include "engine/Input.h"
#include "engine/Scenes.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

// The size at which the two oldest games are laid out.
constexpr Vec2 kWideReference{1600, 900};
// How long to wait for a window that ignores the request to turn.
constexpr int kMostFramesToTurn = 30;

void FitCameras(Vec2 reference) {
    for (Camera* camera : Scenes::Root().FindAllInChildren<Camera>(true)) {
        camera->orthographicSize = FittedOrthographicSize(Screen::Size(), reference);
    }
}

}  // namespace

void ScreenLayout::SetGameOrientation(Orientation orientation) {
    Screen::SetPortrait(orientation == Orientation::Vertical);
    UserInterfaceInfo().GameOientation = orientation;
}

AspectCategory ScreenLayout::GetAspectCategory() const {
    return AspectCategoryOf(Screen::ViewportSize());
}

void ScreenLayout::SetAspectRatio() {
    FitCameras(Screen::Size());
    for (CanvasScaler* scaler : Scenes::Root().FindAllInChildren<CanvasScaler>(true)) {
        SetResolutionAndMatch_Normal(*scaler);
    }
}

// The persistent canvases keep the design size, which their tips and panels are made for.
void ScreenLayout::SetAspectRatio(float width, float height) {
    // This reaches the cameras under the root, while the loop below is limited to scalers of the
    // current scene.
    FitCameras({width, height});
    for (CanvasScaler* scaler : Scenes::Current().FindAllInChildren<CanvasScaler>(true)) {
        SetResolutionAndMatch(*scaler, width, height);
    }
}

void ScreenLayout::SetAspectRatio(GameKind gameKind) {
    lastGameOientation = UserInterfaceInfo().GameOientation;
    // The design-size pass runs for every game and comes first, because the special cases below
    // override only part of it. What they don't touch keeps this fit.
    SetAspectRatio();
    if (gameKind == GameKind::VRQ_EastwardTrek) {
        SetAspectRatio(kWideReference.x, kWideReference.y);
    } else if (gameKind == GameKind::RoadRush) {
        // Only this one scaler gets 1600x900; the cameras keep the design size. Without the node
        // or its scaler nothing more is changed.
        if (const Node* pages = Scenes::FindNode("PageManager_G"); pages && pages->Find<CanvasScaler>()) {
            SetResolutionAndMatch(pages->Get<CanvasScaler>(), kWideReference.x, kWideReference.y);
        }
    }
}

void ScreenLayout::SetResolutionAndMatch_Normal(CanvasScaler& scaler) const {
    // Zero stands for the design size, through later turns too.
    SetResolutionAndMatch(scaler, 0, 0);
}

void ScreenLayout::SetResolutionAndMatch(CanvasScaler& scaler, float width, float height) const {
    scaler.referenceResolution = {width, height};
    // The match depends on the stored orientation as well as the viewport, so a scaler fitted
    // before SetGameOrientation would get the match of the old orientation.
    scaler.match = CanvasMatch(UserInterfaceInfo().GameOientation, GetAspectCategory());
    scaler.Apply();
}

void ScreenLayout::CheckGameOrientation() {
    if (!kDeviceFollowingGames.Contains(Sys().mGameKind)) return;
    const auto device = Screen::IsWindowPortrait() ? DeviceOrientation::Portrait : DeviceOrientation::Landscape;
    LogDebug("Current Orientation: {}", device == DeviceOrientation::Portrait ? "Portrait" : "Landscape");
    // The last orientation starts as Unknown, which equals neither result, so the first check in
    // such a game starts a turn.
    if (device != lastOrientation_) {
        // An earlier turn may still be waiting for its window. Stopping it leaves the layout and
        // the event to the newest turn.
        turning_.Stop();
        turning_ = runner_->StartRoutine(UpdateOrientationState(device));
    }
}

// Makes no comparison with the last orientation, so a call lays the game out again even if it is
// already in landscape.
void ScreenLayout::LandscapeLeftOrientation() {
    if (kDeviceFollowingGames.Contains(Sys().mGameKind)) {
        runner_->StartRoutine(UpdateOrientationState(DeviceOrientation::Landscape));
    }
}

Routine ScreenLayout::UpdateOrientationState(DeviceOrientation device) {
    // Taken before the turn, since the wait below ends when the size differs from it.
    const Vec2 sizeBefore = Screen::Size();
    LogInfo("{}", device == DeviceOrientation::Portrait ? "切換為直立模式" : "切換為橫向模式");
    lastOrientation_ = device;
    lastGameOientation = device == DeviceOrientation::Portrait ? Orientation::Vertical : Orientation::Horizontal;
    // The window stands for the device, so it stays as the player holds it.
    Screen::SetPortrait(device == DeviceOrientation::Portrait, false);
    SetGameOrientation(lastGameOientation);

    co_await NextFrame();
    // With the frame already waited above, this makes at most 1 + 29 = 30 frames. If the size
    // never changes, the layout goes ahead anyway.
    for (int frame = 1; frame < kMostFramesToTurn && Screen::Size() == sizeBefore; ++frame) {
        co_await NextFrame();
    }
    SetAspectRatio();
    Sys().Setting(Sys().mGameKind);
    // Raised last, so that listeners find the cameras and scalers already fitted.
    OnAspectRatioChange.Raise(UserInterfaceInfo().GameOientation);
}

void ScreenLayout::CheckTurnKey() {
    if (!HVTransIsButton || !Input::KeyDown(Key::F2)) {
        return;
    }
    const Orientation orientation = UserInterfaceInfo().GameOientation;
    if (orientation == Orientation::Vertical) {
        LogInfo("翻轉橫式");
        SetGameOrientation(Orientation::Horizontal);
    } else if (orientation == Orientation::Horizontal) {
        LogInfo("翻轉直式");
        SetGameOrientation(Orientation::Vertical);
    }
}

}  // namespace gh
