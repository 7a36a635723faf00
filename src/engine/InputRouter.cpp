/*
 * Turns window events into per-frame key and pointer state and into callbacks on the widgets under
 * the pointer. A press remembers the node it hit, a move may turn it into a drag, and a release
 * ends both and may click. Handlers are kept as Refs because a callback can destroy any widget
 * between two events. Hovering is worked out once at the end of a frame, however many moves it
 * held.
 */
#include "engine/InputRouter.h"

#include <typeinfo>
#include <utility>

#include "engine/Input.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

using Handlers = std::vector<Ref<PointerHandler>>;

constexpr float kDragThreshold = 10;  // design units

// Those of the node's handlers that hear the pointer now.
Handlers HandlersOf(const Node* node) {
    Handlers handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning() && handler->IsInteractable()) handlers.emplace_back(handler);
    }
    return handlers;
}

void Tell(const Handlers& handlers, void (PointerHandler::*callback)(const PointerEvent&), const PointerEvent& event) {
    for (const Ref<PointerHandler>& ref : handlers) {
        // An earlier callback in this loop may have destroyed the handler, so each Ref is looked
        // up just before its call.
        if (PointerHandler* handler = ref.Get()) Guarded(typeid(*handler).name(), [&] { (handler->*callback)(event); });
    }
}

}  // namespace

void InputRouter::BeginFrame() {
    keysDown.reset();
    keysUp.reset();
    pointerDown = pointerUp = false;
}

void InputRouter::EndFrame() {
    if (std::exchange(moved_, false)) Hover();
}

void InputRouter::Take(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::PointerDown:
            Release(false);  // a release may have been lost
            // Moves before pressing, so that the press position and the hit test use the new
            // point. With the old press already released, this jump can't count as a drag.
            Move(Screen::FromWindow(event.position));
            Press();
            break;
        case Type::PointerMove: Move(Screen::FromWindow(event.position)); break;
        case Type::PointerUp:
            Move(Screen::FromWindow(event.position));
            Release(true);
            break;
        case Type::Wheel:
            Move(Screen::FromWindow(event.position));
            Wheel(event.wheel);
            break;
        case Type::FocusLost:
            Release(false);
            // Keys still held count as let go, added to those that went up earlier in this frame.
            keysUp |= std::exchange(keysHeld, {});
            break;
        case Type::KeyDown:
        case Type::KeyUp: TakeKey(event); break;
        default:
            if (focus) focus->OnKeyboard(event);
    }
}

void InputRouter::TakeKey(const InputEvent& event) {
    if (event.key == Key::None) return;
    const auto key = static_cast<std::size_t>(event.key);
    const bool down = event.type == InputEvent::Type::KeyDown;
    // A repeated KeyDown finds the key already held and sets no flag, but the focused field below
    // still hears it.
    if (down != keysHeld[key]) (down ? keysDown : keysUp).set(key);
    keysHeld[key] = down;
    if (focus) focus->OnKeyboard(event);
}

void InputRouter::Press() {
    pointerDown = pointerHeld = true;
    pressPosition_ = pointer;
    dragDecided_ = false;
    const Ref<Node> hit = Input::HitTest(pointer);
    if (focus && hit.Get() != &focus->GetNode()) focus->Unfocus();
    pressed_ = HandlersOf(hit.Get());
    pressedNode_ = hit;
    Tell(pressed_, &PointerHandler::OnPress, Describe());
}

void InputRouter::Move(Vec2 to) {
    if (to == pointer) return;
    const Vec2 delta = to - std::exchange(pointer, to);
    moved_ = true;
    if (!pointerHeld) return;
    // Measured from the press, not from the last move. After a press at 0 and moves to 6 and 12,
    // the drag begins at 12, and the OnDrag that follows at once carries a delta of 6.
    if (!dragDecided_ && Distance(pointer, pressPosition_) >= kDragThreshold) BeginDrag();
    std::erase_if(dragged_, [](const Ref<PointerHandler>& handler) { return !handler || !handler->IsRunning(); });
    Tell(dragged_, &PointerHandler::OnDrag, Describe(delta));
}

void InputRouter::BeginDrag() {
    // Decided once for each press, even when nobody wants the drag, so a later change of direction
    // doesn't ask again.
    dragDecided_ = true;
    const Vec2 direction = pointer - pressPosition_;
    // The nearest node going up that wants this direction takes the drag, so a list can scroll
    // when the press began on a button in it.
    for (Node* node = pressedNode_.Get(); node; node = node->Parent()) {
        const Handlers handlers = HandlersOf(node);
        if (std::ranges::none_of(handlers, [&](const auto& handler) { return handler->WantsDrag(direction); }))
            continue;
        dragged_ = handlers;
        // When an ancestor takes over, the pressed widgets are released now and forgotten, so that
        // letting go doesn't click them as well.
        if (node != pressedNode_.Get()) Tell(std::exchange(pressed_, {}), &PointerHandler::OnRelease, Describe());
        Tell(dragged_, &PointerHandler::OnDragBegin, Describe());
        return;
    }
}

void InputRouter::Release(bool mayClick) {
    if (!std::exchange(pointerHeld, false)) return;
    pointerUp = true;
    Handlers pressed = std::exchange(pressed_, {});
    // Decided before OnRelease is told, since those callbacks may move or hide nodes and change
    // what lies under the pointer.
    const bool clicks = mayClick && !pressed.empty() && pressedNode_ && Input::HitTest(pointer) == pressedNode_.Get();
    Tell(pressed, &PointerHandler::OnRelease, Describe());
    if (clicks) {
        // A handler that was destroyed, stopped or locked since the press hears the release but
        // gets no click.
        std::erase_if(pressed, [](const Ref<PointerHandler>& handler) {
            return !handler || !handler->IsRunning() || !handler->IsInteractable();
        });
        Tell(pressed, &PointerHandler::OnClick, Describe());
    }
    Tell(std::exchange(dragged_, {}), &PointerHandler::OnDragEnd, Describe());
}

void InputRouter::Wheel(Vec2 notches) {
    for (Node* node = Input::HitTest(pointer); node; node = node->Parent()) {
        for (const Ref<PointerHandler>& handler : HandlersOf(node)) {
            // The first handler that reports the wheel as used ends the climb.
            if (handler->OnWheel(Describe(notches))) return;
        }
    }
}

void InputRouter::Hover() {
    const Ref<Node> hit = Input::HitTest(pointer);
    if (hit == hovered_) return;
    // hovered_ already holds the new node while the old one's handlers are told.
    Tell(HandlersOf(std::exchange(hovered_, hit).Get()), &PointerHandler::OnPointerExit, Describe());
    Tell(HandlersOf(hit.Get()), &PointerHandler::OnPointerEnter, Describe());
}

}  // namespace gh
