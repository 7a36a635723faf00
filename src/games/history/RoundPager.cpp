/*
 * Turns pages by dragging a scroll view that rests in its middle. A drag is held within the range
 * its page allows, and letting go near either end moves one page, reports it through `turned` and
 * brings the view back.
 */
#include "games/history/RoundPager.h"

#include <algorithm>

#include "base/Log.h"

namespace gh {
namespace {

constexpr float kTurnAt = 0.25f;    // of the way to either end
constexpr float kTurnedBy = 0.05f;  // where a turn leaves the position, before it is held in the middle again

}  // namespace

RoundPager::Range RoundPager::DragRange(int onPage, int pages) {
    // With a single page both ends are the middle, so the view can't be dragged away.
    if (pages < 2) return {kMiddle, kMiddle};
    if (onPage <= 1) return {kMiddle, 1};
    if (onPage >= pages) return {0, kMiddle};
    return {0, 1};
}

int RoundPager::Trend(float position) {
    // At 0.75 or above the page goes forward, at 0.25 or below back; between them it stays.
    if (position >= 1 - kTurnAt) return 1;
    if (position <= kTurnAt) return -1;
    return 0;
}

void RoundPager::Start(int pages) {
    horizontal = true;
    vertical = false;
    movement = Movement::Clamped;
    inertia = false;
    pages_ = std::max(pages, 1);
    onPage_ = 1;
    isDrag_ = false;
    SetHorizontalPosition(kMiddle);
    LogDebug("{} | {}", GetNode().name, pages_);
}

void RoundPager::Step(int trend) {
    // Checks no bounds itself: the limits in DragRange keep a drag from turning past the first or
    // last page.
    onPage_ += trend;
    if (turned) turned(onPage_, trend);
    SetHorizontalPosition(kMiddle + (trend > 0 ? kTurnedBy : -kTurnedBy));
}

void RoundPager::OnDragBegin(const PointerEvent& event) {
    isDrag_ = true;
    ScrollView::OnDragBegin(event);
}

void RoundPager::OnDrag(const PointerEvent& event) {
    // The base moves the view first, then the result is clamped.
    ScrollView::OnDrag(event);
    const Range range = DragRange(onPage_, pages_);
    const float position = NormalizedPosition().x;
    const float held = std::clamp(position, range.low, range.high);
    if (held != position) SetHorizontalPosition(held);
}

void RoundPager::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    const int trend = Trend(NormalizedPosition().x);
    if (trend != 0) Step(trend);
    // Cleared last, after the turn has been decided from where the drag ended; from then on
    // OnLateFrame pulls the view to the middle.
    isDrag_ = false;
}

void RoundPager::OnLateFrame() {
    ScrollView::OnLateFrame();
    if (!isDrag_) SetHorizontalPosition(kMiddle);
}

}  // namespace gh
