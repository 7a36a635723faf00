/*
 * Gives the shared lamp24 dealer Mighty Nugget's prizes, odds and song count.
 */
#include "games/arcade/MightyNugget/Rules.h"
#include "games/arcade/lamp24/dealer/Lamp24Dealer.h"

namespace gh::server {

DealerDescriptor DescribeMightyNuggetDealer() {
    // The twelve odds fall along each row and down each column, from 46 to 4. The three songs
    // match the game's cues.
    static const Lamp24Table table{.kind = GameKind::MightyNugget,
                                   .kinds = mighty_nugget::Prizes(),
                                   .figureOdds = {{{46, 40, 25}, {23, 20, 12}, {13, 11, 7}, {8, 7, 4}}},
                                   .maxOddsSongs = 3};
    return DescribeLamp24Table(table);
}

}  // namespace gh::server
