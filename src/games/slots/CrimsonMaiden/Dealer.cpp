/*
 * Deals CrimsonMaiden through the shared maiden-line dealer, with no scenarios added.
 */
#include "games/slots/maiden_line/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeCrimsonMaidenDealer() {
    return DescribeMaidenDealer(GameKind::CrimsonMaiden);
}

}  // namespace gh::server
