// Components that decide where in the picture a subtree is drawn, through which camera, and how much of it shows.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"

namespace gh {

// Back to front. Default: a game. UI: its panels. Interact: what a game pops up over those. Sys: tips and transitions.
enum class SortingLayer { Background, Default, UI, Interact, Sys };

// Gives its subtree a place in the drawing order: by layer, then order, then place in the tree. What has no canvas
// above it is drawn at Default, 0, with no camera. Any node may have one, a single sprite too. Masks above it still
// cut.
class Canvas : public Visual {
public:
    Canvas() : Visual(Role::Canvas) {}

    std::optional<SortingLayer> layer;  // none: that of the canvas above
    int order = 0;
    bool overrideSorting = true;  // off: layer and order are those of the canvas above
    Ref<Camera> camera;           // none: that of the canvas above, and at the top the screen itself
    bool escapesMasks = false;    // on: the masks above do not cut it
};

// Keeps its node the size of the screen, scaled so that a layout made for another resolution fills it.
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{0, 0};  // zero: the design size
    float match = 1;                 // 0 matches the width, 1 the height

    void Apply();

    void OnEnable() override { Apply(); }
    void OnLateFrame() override { Apply(); }
};

// While enabled, the node's descendants show and take taps only inside its rectangle (only outside, if inverted).
class Mask : public Visual {
public:
    Mask() : Visual(Role::Mask) {}

    bool inverted = false;
    float cornerRadius = 0;     // half the side of a square node makes a circle
    std::vector<Vec2> polygon;  // a convex shape in the node's space, to use instead of the rectangle

    std::vector<Vec2> Outline() const;
    bool Shows(Vec2 localPoint) const;
};

}  // namespace gh
