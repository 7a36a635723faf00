/*
 * Picks a band by weight, then a multiplier inside it.
 */
#include "games/slots/ring/Dealer.h"

namespace gh::server::ring {

int DrawMultiplier(Chance& chance, std::span<const int, 3> bandWeights, int largest) {
    constexpr int kMiddle = 6, kLarge = 30;
    switch (chance.Weighted(bandWeights)) {
        case 0: return chance.Range(1, kMiddle);
        case 1: return chance.Range(kMiddle, kLarge);
        // `largest` must be at least 30, or this range is empty.
        default: return chance.Range(kLarge, largest + 1);
    }
}

}  // namespace gh::server::ring
