/*
 * Describes RichesSage2's dealer through the shared sage description, with false where RichesSage5
 * gives true.
 */
#include "games/slots/riches_sage/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeRichesSage2Dealer() {
    return DescribeSageDealer(GameKind::RichesSage2, false);
}

}  // namespace gh::server
