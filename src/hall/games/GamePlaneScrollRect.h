// The scroll view of a row of game buttons. Dragged past its end, the row follows the finger more closely than a plain
// scroll view's content does.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace gh {

class GamePlaneScrollRect : public ScrollView {
public:
    float pointerDeltaDisFactor = 1;  // multiplies the pointer's travel
    float overStretchDisFactor = 2;   // divides the pull past the end

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    // How far the content would have to come back, from `x`, to fill the view.
    float OverStretchAt(float x) const;

    float pointerStartX_ = 0;
    float contentStartX_ = 0;
};

}  // namespace gh
