/*
 * Each draw advances the one 64-bit state through Next(), so a seed's series depends on the number
 * and order of draws.
 */
#include "base/Chance.h"

#include <numeric>

namespace gh {

// SplitMix64: the standard distributions differ between libraries, so they can't be used here.
std::uint64_t Chance::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int Chance::Range(int low, int high) {
    if (high <= low) return low;
    // The width needs 64 bits: from -2000000000 to 2000000000 it is past the range of int.
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % (std::int64_t{high} - low)));
}

double Chance::Unit() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

float Chance::Between(float low, float high) {
    return low + static_cast<float>(Unit()) * (high - low);
}

int Chance::Weighted(std::span<const int> weights) {
    // Weights 2, 0, 3 give a roll of 0 to 4: 0 and 1 pick index 0, the rest index 2.
    int roll = Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        roll -= weights[i];
        if (roll < 0) return static_cast<int>(i);
    }
    throw std::out_of_range("picked from a list with no weight");
}

}  // namespace gh
