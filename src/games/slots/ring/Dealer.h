// What the dealers of the ring games share.
#pragma once

#include <span>

#include "base/Chance.h"

namespace gh::server::ring {

// A multiplier from 1 to `largest`: up to 5, 6 to 29 or 30 and more, by those weights.
int DrawMultiplier(Chance& chance, std::span<const int, 3> bandWeights, int largest);

}  // namespace gh::server::ring
