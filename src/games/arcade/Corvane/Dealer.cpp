/*
 * Describes Corvane's table to the shared 24-lamp dealer, from one static table built on the first
 * call, with the same prize kinds as the client's row.
 */
#include "games/arcade/Corvane/Rules.h"
#include "games/arcade/lamp24/dealer/Lamp24Dealer.h"

namespace gh::server {

DealerDescriptor DescribeCorvaneDealer() {
    static const Lamp24Table table{.kind = GameKind::Corvane,
                                   .kinds = corvane::Prizes(),
                                   .figureOdds = {{{45, 35, 25}, {25, 20, 12}, {12, 10, 7}, {8, 6, 4}}},
                                   .maxOddsSongs = 3,
                                   .recordsField = true};
    return DescribeLamp24Table(table);
}

}  // namespace gh::server
