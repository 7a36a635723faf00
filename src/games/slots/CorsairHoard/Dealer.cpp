#include "games/slots/two_way/Dealer.h"

#include "games/slots/two_way/Rules.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {

DealerDescriptor DescribeCorsairHoardDealer() {
    using namespace two_way;
    // A free spin with a run of five nines on the path that dips to the bottom row, found from both ends; and a free
    // game whose first spin is granted five more.
    const Scenarios own{{.name = "free-games-five", .then = {{.arrange = Put(牌9, {0, 4, 8, 10, 12})}}},
                        {.name = "retrigger", .then = {{.name = "again"}}}};
    return DescribeTwoWayDealer(GameKind::CorsairHoard, own);
}

}  // namespace gh::server
