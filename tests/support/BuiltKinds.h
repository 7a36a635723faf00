// The games of a family that this build has, for tests run once per game.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "rooms/GameDescriptor.h"

namespace gh {

inline std::vector<GameKind> BuiltKindsAmong(std::initializer_list<GameKind> family) {
    std::vector<GameKind> kinds;
    for (const GameDescriptor& game : BuiltGames()) {
        for (const GameKind kind : game.kinds) {
            if (std::ranges::find(family, kind) != family.end()) kinds.push_back(kind);
        }
    }
    return kinds;
}

}  // namespace gh
