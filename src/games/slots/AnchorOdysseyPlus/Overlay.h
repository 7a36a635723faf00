// The switch that has AnchorOdysseyPlus's manager fill the developer's overlay: a setting of the scene, off as the game
// ships.
#pragma once

#include "base/Shared.h"

namespace gh::anchor_odyssey_plus {

struct OverlaySwitch : Shared<OverlaySwitch> {
    bool on = false;
};

}  // namespace gh::anchor_odyssey_plus
