// The sparkles that play over the four jackpot levels when the bet qualifies for them.
#pragma once

#include "core/store/InterfaceInfomation.h"

namespace gh {

class Node;

// Hidden at first, with a child for each level.
Node& AddJackpotSparkles(Node& parent);

void PlaceJackpotSparkles(Node& effect, GameKind kind, Orientation orientation, bool fishDetailShown);

}  // namespace gh
