/*
 * ShadowBlade's dealer is the shared duel-line one under its own kind.
 */
#include "games/slots/duel_line/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeShadowBladeDealer() {
    return DescribeDuelLineDealer(GameKind::ShadowBlade, {});
}

}  // namespace gh::server
