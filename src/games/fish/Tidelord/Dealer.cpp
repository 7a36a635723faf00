/*
 * Describes the server's Tidelord table through the description shared by game kind.
 */
#include "games/fish/tides/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeTidelordDealer() {
    return DescribeTidelordTable(GameKind::Tidelord);
}

}  // namespace gh::server
