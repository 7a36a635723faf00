// The dealer of both tile games. It deals a whole cascade with each spin.
#pragma once

#include "games/slots/TileCascade/Rules.h"
#include "server/Dealer.h"

namespace gh::server {

struct TileHouse {
    GameKind kind;
    tile_cascade::TileSet tiles;
    gh::PayTable pays;
    // The table goes out in tenths, with the super scatters' prizes, so that the client takes it in place of its own.
    bool sendsTenths = false;
    int fixedFreeSpins = 0;
    // Every round carries LeftWild_X, empty, for a client that refuses a round without it.
    bool sendsLeftWild = false;
    bool goldReel = false;
    // Of the bet, by extra-bet level; empty for none.
    std::vector<double> extraBets = {};
};

DealerDescriptor DescribeTileCascade(const TileHouse& house);

}  // namespace gh::server
