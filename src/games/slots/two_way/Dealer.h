// The dealer of both games.
#pragma once

#include "server/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTwoWayDealer(GameKind kind);

}  // namespace gh::server
