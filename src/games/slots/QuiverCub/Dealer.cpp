/*
 * Hands QuiverCub's kind to the dealer description that streak-line games share.
 */
#include "games/slots/streak_line/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeQuiverCubDealer() {
    return DescribeStreakLineDealer(GameKind::QuiverCub);
}

}  // namespace gh::server
