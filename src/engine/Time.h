// The app's clocks and its chance. Tests step the first by hand and seed the second.
#pragma once

#include <cstdint>

#include "base/Chance.h"
#include "base/DateTime.h"

namespace gh {

// Game time follows the time scale and forgives a long frame; real time does neither.
enum class Clock { Game, Real };

namespace Time {

inline constexpr double kFixedStep = 0.02;
inline constexpr double kFrame = 1.0 / 60;

// Seconds since the last frame; inside a fixed step, the step.
float Delta();
float UnscaledDelta();
// Seconds since the app started.
double Now(Clock clock = Clock::Game);
inline double UnscaledNow() {
    return Now(Clock::Real);
}
float Scale();
void SetScale(float scale);
std::int64_t FrameCount();
// The local date and time.
DateTime Date();

}  // namespace Time

// For presentation only: the server decides whatever carries value.
namespace Random {

Chance& Source();
// From `low` up to but not including `high`.
inline int Range(int low, int high) {
    return Source().Range(low, high);
}
inline float Between(float low, float high) {
    return Source().Between(low, high);
}

}  // namespace Random
}  // namespace gh
