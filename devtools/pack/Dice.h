// Seeded chance for art and music. It avoids the standard distributions, whose results differ between libraries.
#pragma once

#include <random>

namespace gh::pack {

class Dice {
public:
    explicit Dice(float seed) : engine_(static_cast<unsigned>(static_cast<int>(seed))) {}

    float Between(float low, float high) {
        return low + (high - low) * static_cast<float>(engine_() >> 8) / static_cast<float>(1 << 24);
    }
    int Below(int count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool Chance(float probability) { return Between(0, 1) < probability; }

private:
    std::mt19937 engine_;
};

}  // namespace gh::pack
