/*
 * Describes MoonlitSpecter's dealer as the shared maiden dealer, told which game it serves.
 */
#include "games/slots/maiden_line/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeMoonlitSpecterDealer() {
    return DescribeMaidenDealer(GameKind::MoonlitSpecter);
}

}  // namespace gh::server
