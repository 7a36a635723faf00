// How widgets hear of the pointer. A press goes to the front-most handler whose node's rectangle holds it, and to the
// other handlers of that node. A drag goes to the nearest node from there upwards that wants one in its direction; when
// that is another node, the press is released without a click.
#pragma once

#include "base/Event.h"
#include "base/Math.h"
#include "engine/draw/Graphic.h"

namespace gh {

// Points are on the screen, in design units; Screen::ToLocal takes them into a node's space.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  // since the last event; for the wheel, its notches
    Vec2 pressPosition;
};

class PointerHandler : public Visual {
public:
    PointerHandler() : Visual(Role::PointerHandler) {}

    // Off, it hears nothing but still hides what lies behind it from the pointer.
    bool interactable = true;
    // Also false below an InputGroup that is not interactable.
    bool IsInteractable() const;

    virtual bool Contains(Vec2 localPoint) const;
    virtual bool WantsDrag(Vec2 /*direction*/) const { return false; }

    virtual void OnPress(const PointerEvent&) {}
    // Follows every press, wherever the pointer is by then.
    virtual void OnRelease(const PointerEvent&) {}
    // After OnRelease, if the pointer is still over the node.
    virtual void OnClick(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // True if it used the turn; otherwise the handlers above are asked.
    virtual bool OnWheel(const PointerEvent&) { return false; }

    // How the node and its descendants are drawn, without touching the node's own scale and colour.
    struct Feedback {
        float scale = 1;
        float brightness = 1;
    };
    virtual Feedback GetFeedback() const { return {}; }
};

// An unseen rectangle that raises the pointer's doings as events. With no subscribers it just blocks.
class PointerArea : public PointerHandler {
public:
    Event<const PointerEvent&> onPress, onRelease, onClick, onDragBegin, onDrag, onDragEnd, onEnter, onExit;
    bool takesDrags = true;  // off: a scroll view above it gets them

    bool IsPressed() const { return pressed_; }

    bool WantsDrag(Vec2) const override { return takesDrags; }
    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    bool pressed_ = false;
};

// Switches the pointer off for a whole subtree.
class InputGroup : public Visual {
public:
    InputGroup() : Visual(Role::InputGroup) {}

    bool interactable = true;   // off: its widgets are locked
    bool blocksPointer = true;  // off: taps pass through it
};

}  // namespace gh
