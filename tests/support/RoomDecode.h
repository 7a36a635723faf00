// Hands a round broadcast to the room decoder of the built game of a kind, as the room frame does.
#pragma once

#include <algorithm>
#include <utility>

#include "rooms/GameDescriptor.h"

namespace gh {

// A round that a test gives no board gets a one-cell board, since the decoders refuse a round without one.
inline void DecodeRound(GameKind kind, GameData round) {
    if (round.gameInfo && !round.gameInfo->SlotIcon) round.gameInfo->SlotIcon = {1};
    for (const GameDescriptor& game : BuiltGames()) {
        if (std::ranges::count(game.kinds, kind) > 0) game.room.decode(round);
    }
}

inline void DecodeRound(GameKind kind, GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DecodeRound(kind, std::move(round));
}

}  // namespace gh
