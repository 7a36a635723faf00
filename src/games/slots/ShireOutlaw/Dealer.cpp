/*
 * Builds the game's dealer description entirely from the shared super_wild one, varying only the
 * kind.
 */
#include "games/slots/super_wild/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeShireOutlawDealer() {
    return super_wild::DescribeDealer(GameKind::ShireOutlaw);
}

}  // namespace gh::server
