// What the reply that grants a seat puts into the stores before the game's scene opens. Each throws on a reply that
// lacks what the game needs.
#pragma once

#include "net/protocol/GameData.h"

namespace gh {

using JoinReader = void (*)(GameKind kind, const GameData& reply);

void ReadSlotJoin(GameKind kind, const GameData& reply);
// For the games that several players share.
void ReadTableJoin(GameKind kind, const GameData& reply);
// For the lobbies that a single game brings along.
void ReadOwnLobbyJoin(GameKind kind, const GameData& reply);

// The four jackpots of a game's own, from a room-info reply that has them.
void ReadJackpotShows(const GameData& reply);

}  // namespace gh
