/*
 * Makes TimberFiesta's dealer from the shared side-bonus one, by kind and table sizes.
 */
#include "games/slots/side_bonus/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTimberFiestaDealer() {
    return DescribeSideBonusDealer({.kind = GameKind::TimberFiesta, .serverTable = {61, 81}});
}

}  // namespace gh::server
