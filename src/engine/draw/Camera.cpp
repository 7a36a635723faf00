#include "engine/draw/Camera.h"

#include "engine/Time.h"

namespace gh {
namespace {

// Successive swings turn by this much, so they never line up. No dice: a picture must not change what is rolled next.
constexpr float kSwingTurn = 137.5f;

}  // namespace

Affine Camera::WorldToScreenTransform() const {
    const float zoom = designUnitsPerUnit * kBaseSize / orthographicSize;
    const Vec2 xAxis = Vec2::FromAngle(-GetNode().WorldAngle()) * zoom;
    Affine view{xAxis, {-xAxis.y, xAxis.x}, {}};
    view.origin = -view.Direction(GetNode().WorldPosition().XY() + ShakeOffset());
    return view;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenTransform().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToScreenTransform().Inverse().value_or(Affine()).Apply(screen);
}

void Camera::Shake(float duration, float strength, int vibrato, bool fadeOut) {
    shake_ = {duration, 0, strength, vibrato, fadeOut};
}

void Camera::OnFrame() {
    if (IsShaking()) shake_.elapsed += Time::Delta();
}

Vec2 Camera::ShakeOffset() const {
    if (!IsShaking()) return {};
    const float swings = shake_.elapsed * static_cast<float>(shake_.vibrato);
    const float fade = shake_.fadeOut ? 1 - shake_.elapsed / shake_.duration : 1;
    return Vec2::FromAngle(std::floor(swings) * kSwingTurn) * (std::sin(swings * 2 * kPi) * shake_.strength * fade);
}

}  // namespace gh
