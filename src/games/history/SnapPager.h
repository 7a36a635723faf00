// The detail's steps side by side in one view that the player drags sideways or steps with two arrows. Let go, the
// view glides to the nearest step, a tenth of the way each frame, and says where it has come to rest; a step's painter
// that needs a still page (a zoom) finds the pager above it and listens.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "engine/widgets/ScrollView.h"

namespace gh {

class SnapPager : public ScrollView {
public:
    // Of the distance between two pages, under which the glide lands.
    static constexpr float kLanding = 0.02f;
    // Of what is left, the glide's move in a frame.
    static constexpr float kGlideStep = 0.1f;

    // The page it has come to rest on, from 0, when a glide lands.
    Event<int> settled;
    // The page the arrows step from has changed, as a step, a drag or a let-go has put it.
    Event<int> turned;

    Ref<Node> previousArrow;
    Ref<Node> nextArrow;
    // A step or a let-go puts the view on its page at once, and the arrows follow only then; an arrow with no page to
    // go to stays in sight, locked, rather than going.
    bool jumps = false;
    // With `jumps` and `arrowsFollowView`: the arrows show by where the view stands alone, a lone page's next arrow
    // too, and are locked where no page lies their way from OnPage.
    bool arrowsShowByView = false;
    // Above 0, the glide moves each frame by t x this of what is left, t the seconds since it began, and is there once
    // that reaches 1; at 0, a tenth of what is left.
    float rampPerSecond = 0;
    // The arrows follow the view as it moves, page or not: at the right end only the previous shows, at the left end
    // only the next, between them both.
    bool arrowsFollowView = false;
    // Off, a let-go leaves the view where it stands, as a plain swipe does, and the arrows only show the way.
    bool glides = true;
    // With `jumps`: an arrow with no page to go to is locked in sight; off, it goes.
    bool locksArrows = true;
    // A let-go leaves the view where it stands, and the page the arrows step from as it was.
    bool letGoStays = false;

    // Back on the first page, with the arrows for `pages`.
    void Start(int pages);
    // Back on the first page at once, still and without arrows; then, `seconds` later, Start(pages).
    void StartAfter(int pages, double seconds);
    int Pages() const { return pages_; }
    // The page the arrows step from.
    int OnPage() const { return onPage_; }
    // The page nearest the position; halfway between two, the even one (with `jumps`, the first).
    int Nearest() const;
    bool Gliding() const { return glide_.IsRunning(); }
    // Glides to the page, kept within the pages.
    void GlideTo(int page);
    void Next() { Step(1); }
    void Previous() { Step(-1); }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    void Step(int by);
    // The arrows for the page: none before the first, none after the last.
    void Arrows(int page);
    // Hides the arrow, or with `jumps` and `locksArrows` locks it, where it leads nowhere; with `arrowsShowByView` it
    // only locks it.
    void Arrow(Node& arrow, bool leads) const;
    Routine Glide(float target);
    Routine StartIn(int pages, double seconds);

    std::vector<float> anchors_{0};
    int pages_ = 1;
    int onPage_ = 0;
    float interval_ = 1;
    RoutineHandle glide_;
    RoutineHandle start_;
};

}  // namespace gh
