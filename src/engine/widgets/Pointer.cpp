/*
 * Decides whether a handler is live and where it can be hit, and passes the calls a PointerArea
 * receives on to subscribers as events.
 */
#include "engine/widgets/Pointer.h"

namespace gh {

bool PointerHandler::IsInteractable() const {
    // Climbs from the handler's own node to the root, so one locked group on the way is enough. A
    // disabled group is passed over.
    for (const Node* node = &GetNode(); node && interactable; node = node->Parent()) {
        const InputGroup* group = node->Find<InputGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return interactable;
}

bool PointerHandler::Contains(Vec2 localPoint) const {
    return GetNode().LocalRect().Contains(localPoint);
}

void PointerArea::OnPress(const PointerEvent& event) {
    // Set before the event is raised, so that a subscriber asking IsPressed() gets the new state.
    pressed_ = true;
    onPress.Raise(event);
}

void PointerArea::OnRelease(const PointerEvent& event) {
    pressed_ = false;
    onRelease.Raise(event);
}

void PointerArea::OnClick(const PointerEvent& event) {
    onClick.Raise(event);
}

void PointerArea::OnDragBegin(const PointerEvent& event) {
    onDragBegin.Raise(event);
}

void PointerArea::OnDrag(const PointerEvent& event) {
    onDrag.Raise(event);
}

void PointerArea::OnDragEnd(const PointerEvent& event) {
    onDragEnd.Raise(event);
}

void PointerArea::OnPointerEnter(const PointerEvent& event) {
    onEnter.Raise(event);
}

void PointerArea::OnPointerExit(const PointerEvent& event) {
    onExit.Raise(event);
}

}  // namespace gh
