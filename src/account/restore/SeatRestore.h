// Puts back what a player who is still seated left behind: the room's settings and the state of the round.
#pragma once

#include "net/protocol/GameData.h"

namespace gh {

// Fills the room and round stores from a VerificationNoLobby reply, in the way of game `kind`. An entry that a list of
// the reply lacks reads as 0. Returns false when the reply names no room, or the room's bets cannot be read.
bool RestoreSeat(GameKind kind, const GameData& reply);

}  // namespace gh
