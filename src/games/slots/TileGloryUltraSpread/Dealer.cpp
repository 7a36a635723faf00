/*
 * Describes this game's dealer by handing its own tiles and pays to the tile games' shared dealer,
 * with a gold reel and a single extra bet of 0.5.
 */
#include "games/slots/TileCascade/Dealer.h"
#include "games/slots/TileGloryUltraSpread/Rules.h"

namespace gh::server {

DealerDescriptor DescribeTileGloryUltraSpreadDealer() {
    return DescribeTileCascade({.kind = GameKind::TileGloryUltraSpread,
                                .tiles = tile_glory::kTiles,
                                .pays = tile_glory::kPays,
                                .sendsTenths = true,
                                .goldReel = true,
                                .extraBets = {0.5}});
}

}  // namespace gh::server
