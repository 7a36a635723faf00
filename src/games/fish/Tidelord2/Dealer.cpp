/*
 * Gets the dealer's whole descriptor from DescribeTidelordTable, choosing the edition by kind
 * alone.
 */
#include "games/fish/tides/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelord2Dealer() {
    return DescribeTidelordTable(GameKind::Tidelord2);
}

}  // namespace gh::server
