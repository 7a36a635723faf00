/*
 * Makes FistForm's dealer from the twin-shape one, with family 4, the client's ShadowBlade.
 */
#include "games/slots/twin_shape/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeFistFormDealer() {
    return DescribeTwinShapeDealer({.kind = GameKind::FistForm, .family = 4});
}

}  // namespace gh::server
