// What a bet level stands for in the games whose bet goes out as a level and one bet unit. The client prices its bet
// with these, and the server reads a request back with them, so both sides agree on a spin's cost.
//
//     total bet = LevelValue(kind, level) x bet unit x UnitsPerLevelValue(kind)
#pragma once

#include <optional>

#include "net/protocol/GameKind.h"

namespace gh {

// The value that bet level `level` (from 1) sends as LevelInfo. A game with no table of its own sends the level.
int LevelValue(GameKind kind, int level);
// Bet units staked per level value: 25 in a game whose ways each cost a twenty-fifth of the total bet, else 1.
double UnitsPerLevelValue(GameKind kind);
// The bet level that sends `value`, for a reader of a request; none for a value that no level from 1 to 99 sends.
std::optional<int> LevelOfValue(GameKind kind, int value);

}  // namespace gh
