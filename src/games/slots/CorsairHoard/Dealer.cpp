#include "games/slots/two_way/Dealer.h"

#include "games/slots/two_way/Rules.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {

DealerDescriptor DescribeCorsairHoardDealer() {
    using namespace two_way;
    // A free spin with a run of five nines on the path that dips to the bottom row, found from both ends.
    const Scenarios own{{.name = "free-games-five", .then = {{.arrange = Put(牌9, {0, 4, 8, 10, 12})}}}};
    return DescribeTwoWayDealer(GameKind::CorsairHoard, own);
}

}  // namespace gh::server
