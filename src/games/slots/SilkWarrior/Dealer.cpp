/*
 * Describes SilkWarrior's dealer by handing its game kind to the super_wild one.
 */
#include "games/slots/super_wild/Dealer.h"

namespace gh::server {

DealerDescriptor DescribeSilkWarriorDealer() {
    return super_wild::DescribeDealer(GameKind::SilkWarrior);
}

}  // namespace gh::server
