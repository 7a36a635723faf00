/*
 * Sets up the shared twin-shape dealer with draws; family 3 equals the game's Monkey.
 */
#include "games/slots/twin_shape/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeCanopyCarnivalDealer() {
    return DescribeTwinShapeDealer({.kind = GameKind::CanopyCarnival, .family = 3, .draws = true});
}

}  // namespace gh::server
