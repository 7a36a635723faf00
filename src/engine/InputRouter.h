// Keeps the state that Input reports, and hands the window's events to the widgets. Internal to the engine.
#pragma once

#include <bitset>
#include <vector>

#include "base/Shared.h"
#include "engine/widgets/InputField.h"
#include "platform/InputEvent.h"

namespace gh {

// Each frame goes BeginFrame, Take for the events, then EndFrame. BeginFrame clears what lasts one
// frame, so calling it after Take would lose fresh presses.
class InputRouter : public Shared<InputRouter> {
public:
    using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

    // A key pressed and let go within one frame is in both keysDown and keysUp, and not in
    // keysHeld.
    Keys keysDown, keysHeld, keysUp;
    bool pointerDown = false;
    bool pointerHeld = false;
    bool pointerUp = false;
    Vec2 pointer;
    Ref<InputField> focus;

    void BeginFrame();
    void Take(const InputEvent& event);
    void EndFrame();

private:
    using Handlers = std::vector<Ref<PointerHandler>>;

    void Press();
    void Move(Vec2 to);
    void Release(bool mayClick);
    void Wheel(Vec2 notches);
    void BeginDrag();
    void Hover();
    void TakeKey(const InputEvent& event);
    PointerEvent Describe(Vec2 delta = {}) const { return {pointer, delta, pressPosition_}; }

    Vec2 pressPosition_;
    // True once the pointer has gone far enough from the press, whether or not a widget took the
    // drag.
    bool dragDecided_ = false;
    bool moved_ = false;
    Ref<Node> hovered_;
    Ref<Node> pressedNode_;
    Handlers pressed_;
    Handlers dragged_;
};

}  // namespace gh
