// Over a table, the tool plane's credit and jackpots and the marquees take the room above the ring while bets are
// taken, and make way for the show while a round is shown.
#pragma once

#include "base/Math.h"
#include "net/protocol/GameKind.h"

namespace gh {

// Where the floating button stands while the plane is on, and while it is off.
struct FloatingPlaces {
    Vec3 on;
    Vec3 off;
};

// Off also moves the marquees up, out of the show's way. The whole tool plane goes and comes with `wholePlane`, its
// buttons too; otherwise only its credit and jackpots.
void UpPlaneControl(bool on, GameKind kind, FloatingPlaces button, bool wholePlane = false);

}  // namespace gh
