// The stars of the free game's golden scatters. Each grows out of its cell and flies to the golden counter on a path
// that bends around the middle of the screen, quickening over its last stretch.
#pragma once

#include "engine/Build.h"

namespace gh::malt_pavilion {

// The flight's clock, in its own units: it runs at the frame rate, and faster once past kQuickensAt.
struct StarClock {
    static constexpr float kQuickensAt = 0.75f;
    static constexpr float kQuickSpeed = 1.5f;
    static constexpr float kEnd = 1.2f;  // the star arrives

    float time = 0;

    // One frame of `seconds`; true once the star has arrived.
    bool Step(float seconds);
};

struct StarPath {
    Vec2 from;
    Vec2 to;

    // Where the star stands at `time` on its clock: the two ends taken as directions from the middle, their angle and
    // their lengths carried over separately.
    Vec2 At(float time) const;
    static float Scale(float time);
};

// The two ends' angle and lengths carried over by `share`, 0 to 1.
Vec2 AroundTheMiddle(Vec2 from, Vec2 to, float share);

// Flies a star from `from` to `to`, in the scene's own places, and then calls `arrived`.
Routine FlyStar(Vec2 from, Vec2 to, std::function<void()> arrived);

}  // namespace gh::malt_pavilion
