// The dealer of the five-by-five slots with a super wild.
#pragma once

#include "net/protocol/GameKind.h"
#include "server/Dealer.h"

namespace gh::server::super_wild {

DealerDescriptor DescribeDealer(GameKind kind);

}  // namespace gh::server::super_wild
