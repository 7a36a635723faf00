// Where each game's screen leaves room for the marquees.
#pragma once

#include <optional>

#include "base/Math.h"
#include "net/protocol/GameKind.h"

namespace gh {

struct MarqueePlace {
    Vec2 position;
    std::optional<Vec2> size = {};
};

// Nothing for a kind that leaves the strips where they are.
std::optional<MarqueePlace> MarqueePlaceOf(GameKind kind, bool inFreeGame, bool portrait);

}  // namespace gh
