// The table and the view of it.
//
// Every node lives in view space: the screen's design units, with the player's own seat at the bottom. The server and
// the path files speak of the table, which is 17.8 x 10 world units and is seen turned by 180 degrees from seats 3 and
// 4. The turn is applied where such a point or angle comes in or goes out, and nowhere else: texts, effects and
// gravity need no care.
#pragma once

#include <string>

#include "base/Math.h"

namespace gh::fish {

// Design units to a world unit.
inline constexpr float kUnit = 76.8f;
// Design units to a unit of the seats' canvases, which are laid out 1080 high.
inline constexpr float kCanvasUnit = 768.f / 1080;
inline constexpr Rect kField{{-8.9f * kUnit, -5 * kUnit}, {8.9f * kUnit, 5 * kUnit}};

// Drawing orders within the sea. Live fish take 1 to 30.
namespace order {
inline constexpr int kBackground = -100;
inline constexpr int kGoldenCoins = 32;
inline constexpr int kDarkness = 40;
inline constexpr int kDeadFish = 46;
inline constexpr int kBullets = 50;
inline constexpr int kEffects = 60;
inline constexpr int kScreen = 65;  // that covers the sea between two scenes
inline constexpr int kGuns = 70;
inline constexpr int kCoins = 80;
}  // namespace order

namespace CameraControl {
// The player sits at seat 3 or 4.
bool IsReverse();
// `strength` is in world units.
void ShakeCamera(float duration, float strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
}  // namespace CameraControl

// A point of the table, in world units, as this player sees it.
Vec2 ToView(Vec2 world);
// Turns an angle of the table into one of the view, and back.
float TurnAngle(float degrees);

// The edge is inside.
inline bool CalculateOutBound(Vec2 point) {
    return !kField.Contains(point);
}

// An amount as the fish games show it: in scores.
std::string Score(double amount);

}  // namespace gh::fish
