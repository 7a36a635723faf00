// A game of the ring of 24 as the client knows it: its row, its clips, and the prefix of its own texts
// ("<prefix>.help.rules", "<prefix>.prize.<kind>", ...).
#pragma once

#include <string>

#include "games/arcade/lamp24/Row.h"
#include "rooms/GameDescriptor.h"

namespace gh::lamp24 {

// The row outlives the descriptor.
GameDescriptor DescribeLamp24(const Lamp24Row& row, GameSounds sounds, const std::string& texts);

}  // namespace gh::lamp24
