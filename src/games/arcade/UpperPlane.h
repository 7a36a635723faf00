// Over a table, the tool plane's credit and jackpots and the marquees take the room above the ring while bets are
// taken, and make way for the show while a round is shown.
#pragma once

#include "net/protocol/GameKind.h"

namespace gh {

// Off also moves the marquees up, out of the show's way.
void UpPlaneControl(bool on, GameKind kind);

}  // namespace gh
