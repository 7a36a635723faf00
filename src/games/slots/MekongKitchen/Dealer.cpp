/*
 * Describes this game's dealer by handing its GameKind to the shared two-way description.
 */
#include "games/slots/two_way/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeMekongKitchenDealer() {
    return DescribeTwoWayDealer(GameKind::MekongKitchen);
}

}  // namespace gh::server
