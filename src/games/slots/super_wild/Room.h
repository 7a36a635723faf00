// How the super-wild slots read a round: the super wild's cell, directions and level, the lamps and the wheel, the
// first board, the free game in its full form; the final board last, which releases the waiting game.
#pragma once

#include "net/protocol/GameData.h"

namespace gh::super_wild {

// A round without its first board is refused.
void DecodeRound(const GameData& round);
// The same, refusing also a round without its fire ways, and publishing a final board sent empty as an empty one.
void DecodeRoundAsSent(const GameData& round);

}  // namespace gh::super_wild
