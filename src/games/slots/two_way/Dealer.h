// The dealer of the two-way games. A game may add scenarios of its own, or replace the stock ones by name.
#pragma once

#include "server/Dealer.h"
#include "server/slots/Spin.h"

namespace gh::server {

// Spins of these names are granted free spins: those whose name begins "free-games", and "retrigger", begin a free
// game; "again" adds to one.
DealerDescriptor DescribeTwoWayDealer(GameKind kind, const Scenarios& more = {});

}  // namespace gh::server
