#include "games/slots/duel_line/Dealer.h"

namespace gh::server {

// Scatters count once a reel and pay nothing; the free spins can be bought.
DealerDescriptor DescribeFrontierGulch3Dealer() {
    return DescribeDuelLineDealer(GameKind::FrontierGulch3, {.scatterOncePerReel = true, .scattersPay = false});
}

}  // namespace gh::server
