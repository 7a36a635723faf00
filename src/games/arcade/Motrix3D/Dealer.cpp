/*
 * Gives the shared lamp24 dealer Motrix's prizes, odds, song count and all-prizes setting.
 */
#include "games/arcade/Motrix3D/Rules.h"
#include "games/arcade/lamp24/dealer/Lamp24Dealer.h"

namespace gh::server {

DealerDescriptor DescribeMotrix3DDealer() {
    // The odds fall along each row and down each column. The eight songs match the eight
    // maxOddsSongs in the game's cues.
    static const Lamp24Table table{.kind = GameKind::Motrix3D,
                                   .kinds = motrix::Prizes(),
                                   .figureOdds = {{{40, 30, 20}, {25, 20, 15}, {15, 10, 8}, {8, 6, 5}}},
                                   .maxOddsSongs = 8,
                                   .allPrizesOnLamps = true};
    return DescribeLamp24Table(table);
}

}  // namespace gh::server
