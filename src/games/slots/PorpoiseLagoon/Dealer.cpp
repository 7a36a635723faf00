/*
 * Deals this game through the shared streak-line dealer, picked by kind.
 */
#include "games/slots/streak_line/Dealer.h"

namespace gh::server {

DealerDescriptor DescribePorpoiseLagoonDealer() {
    return DescribeStreakLineDealer(GameKind::PorpoiseLagoon);
}

}  // namespace gh::server
