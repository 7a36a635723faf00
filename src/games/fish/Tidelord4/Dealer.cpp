/*
 * Adds nothing to what DescribeTidelordTable gives for the Tidelord4 kind.
 */
#include "games/fish/tides/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord4Dealer() {
    return DescribeTidelordTable(GameKind::Tidelord4);
}

}  // namespace gh::server
