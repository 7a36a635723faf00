/*
 * Hands the Tidelord3 kind to DescribeTidelordTable and returns its descriptor unchanged.
 */
#include "games/fish/tides/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord3Dealer() {
    return DescribeTidelordTable(GameKind::Tidelord3);
}

}  // namespace gh::server
