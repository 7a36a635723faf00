/*
 * Finds the node under the pointer and raises the touch events for it, keeping that node so that
 * the next frame with pointer activity can send an exit to one left behind.
 */
#include "games/arcade/TouchManager.h"

#include "engine/Input.h"
#include "engine/Node.h"

namespace gh {

void TouchManager::OnFrame() {
    if (!Input::PointerDown() && !Input::PointerHeld() && !Input::PointerUp()) return;
    const Vec2 point = Input::PointerPosition();
    const std::vector<Collider*> hits = Physics::OverlapPoint(point, touchInputMask);
    const Ref<Node> before = std::exchange(touched_, hits.empty() ? nullptr : &hits.front()->GetNode());
    if (touched_)
        (Input::PointerDown() ? OnTouchDown : Input::PointerUp() ? OnTouchUp : OnTouchStay).Raise(*touched_, point);
    if (before && before != touched_) OnTouchExit.Raise(*before, point);
}

}  // namespace gh
