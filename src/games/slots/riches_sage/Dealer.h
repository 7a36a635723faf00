// The dealer of RichesSage2 and RichesSage5: a first board with purple Fa and lions, the final board after the splits,
// the golden reels and, in free spins, the bats; RichesSage5 adds lucky bags.
#pragma once

#include "server/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeSageDealer(GameKind kind, bool luckyBags);

}  // namespace gh::server
