// Moves a content node behind its own rectangle by drag and wheel, with inertia and elastic edges, on unscaled time.
// Inside another scroll view it leaves to that one the drags along an axis that it does not scroll. Subclasses override
// the drag handlers or OnLateFrame and call these.
#pragma once

#include <optional>

#include "engine/widgets/Pointer.h"

namespace gh {

class ScrollView : public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<Node> content;  // a child; its size says how far it scrolls
    // A child whose rectangle the content is kept over, where that is not the view's own: drags and clipping stay
    // the view's, so content can show beside the viewport.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    float rubberScale = 1;    // of the pull beyond the edges
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after a second
    float wheelStep = 90;             // design units for a notch
    float pageSize = 0;               // above 0, it comes to rest only at multiples of this
    Vec2 velocity{0, 0};
    // Inside another scroll view, this one takes every drag and hands the other its start and end; each movement that
    // runs more sideways than up or down (between 45 and 135 degrees from up) scrolls the other alone, any other
    // movement this one alone. Off, the drag goes to one of them by the way it starts.
    bool sharesDragsWithOuter = false;

    Event<Vec2> onValueChanged;  // the normalized position, when the content has moved
    Event<int> onPageChanged;
    Event<const PointerEvent&> onDragBegin, onDrag, onDragEnd;

    // (0, 0) shows the content's bottom left and (1, 1) its top right; beyond them while pulled past an edge.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position);
    void SetVerticalPosition(float position);

    // Pages count from the left, or from the top if it only scrolls vertically.
    int Page() const { return page_; }
    int PageCount() const;
    void GoToPage(int page, bool glide = true);

    // Scrolls just far enough for a descendant of the content to be in view.
    void Reveal(const Node& item);

    bool IsDragging() const { return dragging_; }
    void StopMovement();
    // Moves the content, and a drag in progress with it: for lists that add and remove cells at their start.
    void ShiftContent(Vec2 offset);

    // Both in this node's space. The view's are the viewport's where there is one.
    Rect ViewBounds() const;
    Rect ContentBounds() const;

    bool WantsDrag(Vec2 direction) const override;
    void OnPress(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;

    void OnLateFrame() override;
    void OnDisable() override;

private:
    struct Range {
        float low = 0;
        float high = 0;
    };

    ScrollView* Outer() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    int PageAxis() const { return horizontal ? 0 : 1; }
    Range Travel(int axis) const;
    float Overshoot(int axis, float position) const;
    float PagePosition(int page) const;
    float PagesScrolled() const;
    void SetAxis(int axis, float normalized);
    void Coast(int axis, float deltaTime);
    Vec2 ContentPosition() const;
    void MoveContent(Vec2 position);

    bool dragging_ = false;
    bool gliding_ = false;
    int page_ = 0;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    std::optional<Vec2> previous_;
};

}  // namespace gh
