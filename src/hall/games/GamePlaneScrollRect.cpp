/*
 * Places the dragged row itself: OnDragBegin notes where pointer and content start, and OnDrag
 * works out the position afresh from those two, so no error builds up over a drag.
 */
#include "hall/games/GamePlaneScrollRect.h"

#include "engine/Node.h"
#include "engine/draw/Screen.h"

namespace gh {
namespace {

// The result keeps the sign of the stretch and stays below the view's size. A stretch of 100 in a
// view of 1000 gives about 52.
float RubberDelta(float stretch, float viewSize) {
    constexpr float kStiffness = 0.55f;
    return std::copysign((1 - 1 / (std::abs(stretch) * kStiffness / viewSize + 1)) * viewSize, stretch);
}

}  // namespace

void GamePlaneScrollRect::OnDragBegin(const PointerEvent& event) {
    ScrollView::OnDragBegin(event);
    pointerStartX_ = Screen::ToLocal(GetNode(), event.position).x;
    contentStartX_ = content->position.x;
}

void GamePlaneScrollRect::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    // Overwrites whatever place the base class gave the content. With an elastic row at its start
    // and default factors, a pull of 200 gives a stretch of -100, so x becomes 100 and then about
    // 152.
    float x = contentStartX_ + (Screen::ToLocal(GetNode(), event.position).x - pointerStartX_) * pointerDeltaDisFactor;
    if (movement != Movement::Unrestricted) {
        const float stretch = OverStretchAt(x) / overStretchDisFactor;
        x += stretch;
        if (movement == Movement::Elastic) x -= RubberDelta(stretch, ViewBounds().Width());
    }
    content->position.x = x;
}

float GamePlaneScrollRect::OverStretchAt(float x) const {
    // A row narrower than the view has no travel, which also keeps the clamp's lower bound from
    // exceeding its upper one.
    const float travel = std::max(content->RectSize().x - ViewBounds().Width(), 0.f);
    return std::clamp(x, -travel, 0.f) - x;
}

}  // namespace gh
