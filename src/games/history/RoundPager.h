// The detail's rounds side by side in three panels, the previous, the current and the next, that the player drags
// sideways or steps with two arrows. Horizontal position 0.5 shows the middle panel, and it is held there while no drag
// is in progress. A drag let go at a quarter of the way from a neighbour's centre or nearer turns to that neighbour.
#pragma once

#include <functional>

#include "engine/widgets/ScrollView.h"

namespace gh {

class RoundPager : public ScrollView {
public:
    static constexpr float kMiddle = 0.5f;

    struct Range {
        float low = kMiddle;
        float high = kMiddle;
    };
    // Where a drag may take the position on round `onPage` of `pages`, counted from 1.
    static Range DragRange(int onPage, int pages);
    // +1 for the next round, -1 for the previous one, 0 for none: a drag let go at `position`.
    static int Trend(float position);

    // With the new round, and +1 or -1 for the way it turned. The panels are the turn's to redraw.
    std::function<void(int onPage, int trend)> turned;

    // Back on round 1, in the middle.
    void Start(int pages);
    // The arrows' step. It checks no end: the arrows are hidden there.
    void Step(int trend);

    int Pages() const { return pages_; }
    int OnPage() const { return onPage_; }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnLateFrame() override;

private:
    int pages_ = 1;
    int onPage_ = 1;
    bool isDrag_ = false;
};

}  // namespace gh
