/*
 * Sets up the server's dealer for this game by handing its rules to the shared cascade dealer.
 */
#include "games/slots/TileCascade/Dealer.h"
#include "games/slots/TileTriumph/Rules.h"

namespace gh::server {

DealerDescriptor DescribeTileTriumphDealer() {
    // TriumphEdition() reads the same tiles, pays and free spins, so a change in Rules.h reaches
    // dealer and game together.
    return DescribeTileCascade({.kind = GameKind::TileTriumph,
                                .tiles = tile_triumph::kTiles,
                                .pays = tile_triumph::kPays,
                                .fixedFreeSpins = tile_triumph::kFreeSpins,
                                .sendsLeftWild = true});
}

}  // namespace gh::server
