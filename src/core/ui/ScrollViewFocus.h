// Helpers that bring a scroll view to rest at a chosen place.
#pragma once

#include <optional>

#include "engine/Routine.h"
#include "engine/widgets/ScrollView.h"

namespace gh {

// Beside a horizontal ScrollView whose content has a GridLayout: makes a fling settle on a button's edge, and sizes
// the content to its buttons.
class ScrollViewFocusCtrl : public Component {
public:
    float MinSpeed = 800;           // a slower fling is sped up to this
    float StopVelocitySpeed = 700;  // settling starts below this speed, and goes at it
    float DragEndDis = 20;          // this near, it snaps

    // For the shown buttons less one, or for all of them.
    void ScrollResize();
    void Init_OnePage();
    void SetScrollSizeDelta(int gameButtonCount);

    // Where content at `x` that moves with this velocity settles.
    static float SettlingPlace(float x, float velocity, float pitch, float spacing);

    void OnCreate() override;
    void OnLateFrame() override;

private:
    ScrollView& View() const;
    float Spacing() const;
    float Pitch() const;
    void Fling();
    void Settle();

    bool flying_ = false;
    std::optional<float> target_;
};

// Smooth moves last 1 / speed seconds of real time. A newer move, or a drag on a ScrollViewFocusCtrl, ends the one
// that runs.
namespace ScrollViewFocusFunctions {

// The normalized position that centres a point, measured from the content's bottom left, or an item.
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const ScrollView& view, const Node& item);

void FocusAtPoint(ScrollView& view, Vec2 focusPoint);
void FocusOnItem(ScrollView& view, const Node& item);
Routine FocusAtPointCoroutine(Ref<ScrollView> view, Vec2 focusPoint, float speed);
Routine FocusOnItemCoroutine(Ref<ScrollView> view, Ref<Node> item, float speed);
// Moves the content's own position there.
Routine FocusAtAnchoredPointCoroutine(Ref<ScrollView> view, Vec2 contentPosition, float speed);

}  // namespace ScrollViewFocusFunctions

// A scroll view of whole pages, the cells of its content's GridLayout. Content at x = -(index + 0.5) cell widths shows
// that page.
class PageView : public ScrollView {
public:
    int CurrentObjIndex = 0;
    Event<int> OnObjChange;  // only while dragging
    Ref<Node> LeftArrow;
    Ref<Node> RightArrow;

    int ProcessCurrentObjIndex() const;

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

private:
    float PageWidth() const;
};

}  // namespace gh
