/*
 * Reaches the clocks and the chance of the one World, so each call throws when there is no Engine.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace gh {

float Time::Delta() {
    return World::Current().clocks.delta;
}

float Time::UnscaledDelta() {
    return World::Current().clocks.unscaledDelta;
}

double Time::Now(Clock clock) {
    const auto& clocks = World::Current().clocks;
    return clock == Clock::Game ? clocks.game : clocks.real;
}

float Time::Scale() {
    return World::Current().clocks.scale;
}

// A negative scale becomes 0, which halts game time while real time runs on.
void Time::SetScale(float scale) {
    World::Current().clocks.scale = std::max(scale, 0.f);
}

std::int64_t Time::FrameCount() {
    return World::Current().clocks.frame;
}

// Follows real time, so neither the scale nor a stall holds it back.
DateTime Time::Date() {
    const auto& clocks = World::Current().clocks;
    return clocks.startDate.AddSeconds(clocks.real);
}

Chance& Random::Source() {
    return World::Current().chance;
}

}  // namespace gh
