// The practice server's table of Tidelord or one of its editions.
#pragma once

#include "server/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelordTable(GameKind kind);

}  // namespace gh::server
