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

// Whether this build has every one of the games, for tests that play a family's games side by side.
inline bool BuildsAll(std::initializer_list<GameKind> games) {
    return std::ranges::all_of(games, [](GameKind kind) { return !BuiltKindsAmong({kind}).empty(); });
}

// The rows of a table, one a game, whose `kind` this build has.
template <class Row>
std::vector<Row> BuiltAmong(std::initializer_list<Row> rows) {
    std::vector<Row> built;
    for (const Row& row : rows) {
        if (!BuiltKindsAmong({row.kind}).empty()) built.push_back(row);
    }
    return built;
}

}  // namespace gh
