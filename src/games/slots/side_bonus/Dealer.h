// The dealer of TimberFiesta and HarborSkipper.
#pragma once

#include "games/slots/side_bonus/Rules.h"
#include "server/Dealer.h"

namespace gh::server {

struct SideBonusDealing {
    GameKind kind;
    side_bonus::ServerTableSizes serverTable;
};

DealerDescriptor DescribeSideBonusDealer(SideBonusDealing dealing);

}  // namespace gh::server
