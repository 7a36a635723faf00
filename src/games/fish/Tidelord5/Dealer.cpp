/*
 * Selects the Tidelord5 dealer by kind; DescribeTidelordTable builds the descriptor.
 */
#include "games/fish/tides/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord5Dealer() {
    return DescribeTidelordTable(GameKind::Tidelord5);
}

}  // namespace gh::server
