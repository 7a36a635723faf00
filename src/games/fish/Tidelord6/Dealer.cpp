/*
 * Keeps no dealer settings here: DescribeTidelordTable works from the Tidelord6 kind.
 */
#include "games/fish/tides/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord6Dealer() {
    return DescribeTidelordTable(GameKind::Tidelord6);
}

}  // namespace gh::server
