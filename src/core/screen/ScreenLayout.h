// The game's orientation, and the fitting of cameras and canvases to it. SysManager is one of these, so call them as
// Sys().SetGameOrientation(...). The window puts black bars around the design area by itself: there are no masks to
// switch. A window taller than wide counts as a device held upright.
#pragma once

#include "core/screen/Aspect.h"
#include "engine/Component.h"

namespace gh {

class CanvasScaler;

enum class DeviceOrientation { Unknown, Portrait, Landscape };

class ScreenLayout {
public:
    bool HVTransIsButton = false;  // F2 turns the game
    bool Canorientation = false;   // the games set it around their own turns
    Orientation lastGameOientation = Orientation::None;
    // A game that follows the device has been turned and laid out again.
    Event<Orientation> OnAspectRatioChange;

    void SetGameOrientation(Orientation orientation);
    AspectCategory GetAspectCategory() const;

    // Fits every camera and canvas scaler: to the orientation's design size, to another, or as a game needs.
    void SetAspectRatio();
    void SetAspectRatio(float width, float height);
    void SetAspectRatio(GameKind gameKind);
    void SetResolutionAndMatch_Normal(CanvasScaler& scaler) const;
    void SetResolutionAndMatch(CanvasScaler& scaler, float width, float height) const;

    // Both act only in the games that follow the device: one turns the game if the device has turned, the other turns
    // it to landscape.
    void CheckGameOrientation();
    void LandscapeLeftOrientation();

protected:
    void AttachLayout(Component& runner) { runner_ = runner; }
    void CheckTurnKey();

private:
    Routine UpdateOrientationState(DeviceOrientation device);

    Ref<Component> runner_;
    DeviceOrientation lastOrientation_ = DeviceOrientation::Unknown;
    RoutineHandle turning_;
};

}  // namespace gh
