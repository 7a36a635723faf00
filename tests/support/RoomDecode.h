// Hands a round broadcast to the room decoder of the built game of a kind, as the room frame does.
#pragma once

#include <algorithm>
#include <utility>

#include "rooms/GameDescriptor.h"

namespace gh {

inline void DecodeRound(GameKind kind, const GameData& round) {
    for (const GameDescriptor& game : BuiltGames()) {
        if (std::ranges::count(game.kinds, kind) > 0) game.room.decode(round);
    }
}

inline void DecodeRound(GameKind kind, GameInfo info) {
    GameData round;
    round.userData = UserData{};
    round.gameInfo = std::move(info);
    DecodeRound(kind, round);
}

}  // namespace gh
