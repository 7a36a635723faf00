/*
 * Builds this game's dealer from the shared duel-line one, with an empty second argument.
 */
#include "games/slots/duel_line/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeFrontierGulch3HDealer() {
    return DescribeDuelLineDealer(GameKind::FrontierGulch3H, {});
}

}  // namespace gh::server
