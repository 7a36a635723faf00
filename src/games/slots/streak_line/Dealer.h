// The dealer of PorpoiseLagoon and QuiverCub.
#pragma once

#include "server/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeStreakLineDealer(GameKind kind);

}  // namespace gh::server
