// What some games read alike from the reply that grants a seat and from the one that restores it.
#pragma once

#include "net/protocol/GameData.h"

namespace gh {

// SunnyShoreFiesta's grid and modes. True when the grid is whole, and so comes with the bet it was played at.
bool ReadFiestaBoard(const GameInfo& game);

// Stonegaze's jackpot figures, from "<other>!<figure>,<figure>,...", and its board. What the reply lacks stays as it
// is.
void ReadStonegazeJackpots(const GameData& reply);

}  // namespace gh
