// The mark that a bought round wears while it plays.
#pragma once

#include "engine/Build.h"

namespace gh {

// Hidden until the game shows it.
Node& AddBoughtMark(Node& scene, Vec2 at);

}  // namespace gh
