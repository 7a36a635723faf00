/*
 * Describes RichesSage5's dealer through the shared sage description, with true where RichesSage2
 * gives false.
 */
#include "games/slots/riches_sage/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeRichesSage5Dealer() {
    return DescribeSageDealer(GameKind::RichesSage5, true);
}

}  // namespace gh::server
