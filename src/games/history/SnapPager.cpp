/*
 * Keeps a sideways view on evenly spaced pages, by a glide over frames or a jump. A step or a
 * let-go picks a page; GlideTo moves the view to its anchor and raises `settled`, while Arrows
 * records it, raises `turned` on a change and sets the arrows. OnLateFrame can set the arrows
 * again from the view's position. Both arrows must be set before Start, which uses them at once.
 */
#include "games/history/SnapPager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/widgets/Pointer.h"

namespace gh {
namespace {

// With one page, far enough that every position is nearest to it.
constexpr float kLonePage = 10;
// Of the view's whole way, the arrows that follow it take it as at an end.
constexpr float kAtTheEnd = 0.01f;

}  // namespace

void SnapPager::Start(int pages) {
    horizontal = true;
    vertical = false;
    movement = Movement::Clamped;
    inertia = false;
    glide_.Stop();
    pages_ = std::max(pages, 1);
    onPage_ = 0;
    anchors_.clear();
    Arrow(*previousArrow, false);
    Arrow(*nextArrow, false);
    if (pages_ > 1) {
        Arrow(*nextArrow, true);
        // Positions run from 0 to 1, so three pages stand at 0, 0.5 and 1.
        interval_ = 1.0f / static_cast<float>(pages_ - 1);
        for (int page = 0; page < pages_; ++page) anchors_.push_back(interval_ * static_cast<float>(page));
        SetHorizontalPosition(0);
    } else {
        anchors_.push_back(0);
        // Divided by 10, a position from 0 to 1 gives at most 0.1, which rounds to page 0.
        interval_ = kLonePage;
    }
}

void SnapPager::StartAfter(int pages, double seconds) {
    Start(1);
    SetHorizontalPosition(0);
    start_ = StartRoutine(StartIn(pages, seconds));
}

Routine SnapPager::StartIn(int pages, double seconds) {
    co_await Seconds(seconds);
    Start(pages);
}

int SnapPager::Nearest() const {
    // Of three pages, position 0.75 is 1.5 pages along: nearbyint gives 2, ceil(1.5 - 0.5) gives
    // 1.
    const float at = NormalizedPosition().x / interval_;
    // Halfway between two pages: the even one, or with `jumps` the first.
    return static_cast<int>(jumps ? std::ceil(at - 0.5f) : std::nearbyint(at));
}

void SnapPager::Arrows(int page) {
    if (pages_ == 1) return;
    const int was = std::exchange(onPage_, std::clamp(page, 0, pages_ - 1));
    // Listeners already read the new page from OnPage; a step held at an end raises nothing.
    if (onPage_ != was) turned.Raise(onPage_);
    if (arrowsFollowView && !arrowsShowByView) return;
    Arrow(*previousArrow, onPage_ > 0);
    Arrow(*nextArrow, onPage_ < pages_ - 1);
}

void SnapPager::Arrow(Node& arrow, bool leads) const {
    if (!jumps || !locksArrows) {
        arrow.SetActive(leads);
        return;
    }
    if (!arrowsShowByView) arrow.SetActive(true);
    if (auto* handler = arrow.Find<PointerHandler>()) handler->interactable = leads;
}

void SnapPager::GlideTo(int page) {
    glide_.Stop();
    const float target = anchors_[std::clamp(page, 0, pages_ - 1)];
    if (jumps) {
        SetHorizontalPosition(target);
        settled.Raise(Nearest());
        return;
    }
    glide_ = StartRoutine(Glide(target));
}

Routine SnapPager::Glide(float target) {
    float elapsed = 0;
    // A ramp of 4 ends after 0.25 seconds; without a ramp, three pages land within 0.01 of the
    // target's position.
    while (rampPerSecond > 0 ? elapsed * rampPerSecond < 1
                             : std::abs(NormalizedPosition().x - target) / interval_ > kLanding) {
        const float position = NormalizedPosition().x;
        const float share = rampPerSecond > 0 ? elapsed * rampPerSecond : kGlideStep;
        SetHorizontalPosition(position + (target - position) * share);
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    SetHorizontalPosition(target);
    settled.Raise(Nearest());
}

void SnapPager::Step(int by) {
    // GlideTo goes first because Arrows changes onPage_: the other way round, a step from page 0
    // would make for page 2.
    GlideTo(onPage_ + by);
    Arrows(onPage_ + by);
}

void SnapPager::OnDragBegin(const PointerEvent& event) {
    glide_.Stop();
    ScrollView::OnDragBegin(event);
}

void SnapPager::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    if (!jumps) Arrows(Nearest());
}

void SnapPager::OnLateFrame() {
    ScrollView::OnLateFrame();
    if (!arrowsFollowView || (pages_ == 1 && !arrowsShowByView)) return;
    // A lone page stands at the start of the way.
    const float at = pages_ == 1 ? 0 : NormalizedPosition().x;
    // Only showing is decided here; the locks stay as Arrows last set them.
    if (jumps && arrowsShowByView) {
        previousArrow->SetActive(at > kAtTheEnd);
        nextArrow->SetActive(at < 1 - kAtTheEnd);
        return;
    }
    Arrow(*previousArrow, at > kAtTheEnd);
    Arrow(*nextArrow, at < 1 - kAtTheEnd);
}

void SnapPager::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    if (letGoStays) return;
    const int page = Nearest();
    Arrows(page);
    // With `glides` off the page is still taken, but `settled` is not raised.
    if (glides) GlideTo(page);
}

}  // namespace gh
