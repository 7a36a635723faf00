// The dealer of FistForm and CanopyCarnival.
#pragma once

#include "games/slots/twin_shape/Rules.h"
#include "server/Dealer.h"

namespace gh::server {

struct TwinShapeDealing {
    GameKind kind;
    int family = 4;      // the top family of a mixed whole screen
    bool draws = false;  // the bonus game is a run of draws, each sent with its multiplier
};

DealerDescriptor DescribeTwinShapeDealer(TwinShapeDealing dealing);

}  // namespace gh::server
