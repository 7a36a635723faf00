// Tells of touches on colliders, for things on a table that are no widgets.
#pragma once

#include <vector>

#include "engine/Collider.h"

namespace gh {

class TouchManager : public Component {
public:
    unsigned touchInputMask = kAllLayers;

    // Each with the node that is touched, and where.
    Event<Node&, Vec2> OnTouchDown, OnTouchStay, OnTouchUp, OnTouchExit;

    void OnFrame() override;

private:
    Ref<Node> touched_;
};

}  // namespace gh
