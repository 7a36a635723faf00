/*
 * Turns a node's position and roll, with a zoom and a shake, into the transform between world and
 * screen. Shake lays out the whole path at once, and OnFrame moves along it in game time.
 * ShakeOffset reads off the place reached, which the transform adds to the node's position.
 */
#include "engine/draw/Camera.h"

#include <algorithm>

#include "engine/Time.h"

namespace gh {

Affine Camera::WorldToScreenTransform() const {
    // At orthographicSize 10 with 100 design units per unit this is 50. The size must not be 0.
    const float zoom = designUnitsPerUnit * kBaseSize / orthographicSize;
    const Vec2 xAxis = Vec2::FromAngle(-GetNode().WorldAngle()) * zoom;
    Affine view{xAxis, {-xAxis.y, xAxis.x}, {}};
    // Puts the point looked at in the centre of the screen.
    view.origin = -view.Direction(GetNode().WorldPosition().XY() + ShakeOffset());
    return view;
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreenTransform().Apply(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    return WorldToScreenTransform().Inverse().value_or(Affine()).Apply(screen);
}

void Camera::Shake(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // The swings are rolled here, as the shake is asked for: a picture must not change what is rolled next.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    shake_ = {.duration = duration};
    float angle = Random::Between(0, 360), reach = strength, lengths = 0;
    for (int swing = 0; swing < swings; ++swing) {
        const bool last = swing == swings - 1;
        if (swing > 0 && !last) angle += 180 + Random::Between(-randomness, randomness);
        shake_.points.push_back(last ? Vec2() : Vec2::FromAngle(angle) * reach);
        if (fadeOut) reach -= strength / static_cast<float>(swings);
        lengths += fadeOut ? static_cast<float>(swing + 1) : 1.f;
        shake_.ends.push_back(lengths);
    }
    // Turns the ends into seconds: 0.4 s at 10 swings a second with fadeOut has weights 1 to 4, 10
    // in all, and ends at 0.04, 0.12, 0.24 and 0.4.
    for (float& end : shake_.ends) end *= duration / lengths;
}

void Camera::OnFrame() {
    if (IsShaking()) shake_.elapsed += Time::Delta();
}

Vec2 Camera::ShakeOffset() const {
    if (!IsShaking()) return {};
    const auto swing = std::ranges::upper_bound(shake_.ends, shake_.elapsed) - shake_.ends.begin();
    // Rounding can leave the last end just under the duration.
    if (swing >= std::ssize(shake_.ends)) return {};
    const float begins = swing > 0 ? shake_.ends[swing - 1] : 0;
    const Vec2 from = swing > 0 ? shake_.points[swing - 1] : Vec2();
    const float along = std::clamp((shake_.elapsed - begins) / (shake_.ends[swing] - begins), 0.f, 1.f);
    // Each swing slows into its end.
    return from + (shake_.points[swing] - from) * (1 - (1 - along) * (1 - along));
}

}  // namespace gh
