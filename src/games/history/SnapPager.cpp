#include "games/history/SnapPager.h"

#include <algorithm>
#include <cmath>

namespace gh {
namespace {

// With one page, far enough that every position is nearest to it.
constexpr float kLonePage = 10;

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
    previousArrow->SetActive(false);
    nextArrow->SetActive(false);
    if (pages_ > 1) {
        nextArrow->SetActive(true);
        interval_ = 1.0f / static_cast<float>(pages_ - 1);
        for (int page = 0; page < pages_; ++page) anchors_.push_back(interval_ * static_cast<float>(page));
        SetHorizontalPosition(0);
    } else {
        anchors_.push_back(0);
        interval_ = kLonePage;
    }
}

int SnapPager::Nearest() const {
    // Rounds halves to the even neighbour.
    return static_cast<int>(std::nearbyint(NormalizedPosition().x / interval_));
}

void SnapPager::Arrows(int page) {
    if (pages_ == 1) return;
    if (page < 1) {
        onPage_ = 0;
        previousArrow->SetActive(false);
        nextArrow->SetActive(true);
    } else if (page < pages_ - 1) {
        onPage_ = page;
        previousArrow->SetActive(true);
        nextArrow->SetActive(true);
    } else {
        onPage_ = pages_ - 1;
        previousArrow->SetActive(true);
        nextArrow->SetActive(false);
    }
}

void SnapPager::GlideTo(int page) {
    glide_.Stop();
    glide_ = StartRoutine(Glide(anchors_[std::clamp(page, 0, pages_ - 1)]));
}

Routine SnapPager::Glide(float target) {
    while (std::abs(NormalizedPosition().x - target) / interval_ > kLanding) {
        const float position = NormalizedPosition().x;
        SetHorizontalPosition(position + (target - position) * kGlideStep);
        co_await NextFrame();
    }
    SetHorizontalPosition(target);
    settled.Raise(Nearest());
}

void SnapPager::Step(int by) {
    onPage_ += by;
    GlideTo(onPage_);
    Arrows(onPage_);
}

void SnapPager::OnDragBegin(const PointerEvent& event) {
    glide_.Stop();
    ScrollView::OnDragBegin(event);
}

void SnapPager::OnDrag(const PointerEvent& event) {
    ScrollView::OnDrag(event);
    Arrows(Nearest());
}

void SnapPager::OnDragEnd(const PointerEvent& event) {
    ScrollView::OnDragEnd(event);
    const int page = Nearest();
    Arrows(page);
    GlideTo(page);
}

}  // namespace gh
