/*
 * Sets up HarborSkipper's dealer on the side-bonus one, with table sizes equal to the game's
 * kServerTable.
 */
#include "games/slots/side_bonus/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeHarborSkipperDealer() {
    return DescribeSideBonusDealer({.kind = GameKind::HarborSkipper, .serverTable = {81, 81}});
}

}  // namespace gh::server
