#include "games/slots/two_way/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeCorsairHoardDealer() {
    return DescribeTwoWayDealer(GameKind::CorsairHoard);
}

}  // namespace gh::server
