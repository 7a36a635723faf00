/*
 * Converts positions, angles and shakes from the world's measure to the view's, turning the field
 * by half a circle for players in the upper half of the seats.
 */
#include "games/fish/Field.h"

#include "core/Stores.h"
#include "engine/draw/Camera.h"
#include "games/fish/FishGame.h"

namespace gh::fish {

bool CameraControl::IsReverse() {
    return MainUser().SeatID > kMaxPlayer / 2;
}

void CameraControl::ShakeCamera(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    Game().mainCamera->Shake(duration, strength * kUnit, vibrato, randomness, fadeOut);
}

Vec2 ToView(Vec2 world) {
    // Negating both axes is a half turn, not a mirror image, which is why TurnAngle adds 180 in
    // the same case.
    return world * (CameraControl::IsReverse() ? -kUnit : kUnit);
}

float TurnAngle(float degrees) {
    // The remainder keeps the sign of its input, so negative angles are lifted afterwards: -30
    // becomes 330, and a reversed 270 becomes 450 and then 90.
    const float turned = std::fmod(degrees + (CameraControl::IsReverse() ? 180.f : 0.f), 360.f);
    return turned < 0 ? turned + 360 : turned;
}

std::string Score(double amount) {
    return ScoreText(amount, kShowAsScore);
}

}  // namespace gh::fish
