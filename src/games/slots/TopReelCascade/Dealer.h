// The dealer of both games. It deals a whole cascade with each spin.
#pragma once

#include "games/slots/TopReelCascade/Rules.h"
#include "server/Dealer.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::server {

struct CascadeHouse {
    GameKind kind;
    // The server pays this share of the game's own table.
    gh::PayTable pays;
    double share = 1;
    top_reel_cascade::Carry carry = top_reel_cascade::Carry::FreeGameValue;
    // Multiples of the total bet, if the free game is sold in levels. Each level after the first adds a scatter.
    std::vector<int> buyLevels = {};
};

DealerDescriptor DescribeTopReelCascade(const CascadeHouse& house);

}  // namespace gh::server
