/*
 * Turns progress into shaped values: eased numbers, curves through keys, points along a route and
 * a shaking offset. Eased derives the in, out and in-out forms from one ease-in per family. Curve
 * and Route both find the pair of neighbours around the wanted place by binary search, so their
 * keys and distances must be in rising order.
 */
#include "engine/motion/Ease.h"

#include <stdexcept>

namespace gh {
namespace {

// The order must match that of Ease, because Eased casts a position to a Family.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kSpan = 2.75f;
    // A parabola whose lowest point is `floor`, at t = `peak`. The four arcs meet at a height of
    // 1, so there is no jump: t = 0.5 falls in the second and gives 0.766.
    const auto arc = [t](float peak, float floor) { return kSteepness * (t - peak) * (t - peak) + floor; };
    if (t < 1 / kSpan) return arc(0, 0);
    if (t < 2 / kSpan) return arc(1.5f / kSpan, 0.75f);
    if (t < 2.5f / kSpan) return arc(2.25f / kSpan, 0.9375f);
    return arc(2.625f / kSpan, 0.984375f);
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        // Gives about 0.001 at t = 0, not 0; Eased returns the ends itself, so this doesn't show.
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        // Dips below 0 before it rises: about -0.088 at t = 0.5.
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
    // Passes through `from` at t = 0 and `to` at t = 1; the outer two points only bend the way
    // between.
    return 0.5f * (2 * from + (to - before) * t + (2 * before - 5 * from + 4 * to - after) * t * t +
                   (3 * (from - to) + after - before) * t * t * t);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    // After Linear the names come in threes: in, out, in-out.
    const int index = static_cast<int>(ease) - 1;
    // The value 5 gives index 4: family 1, Quad, and remainder 1, out. At t = 0.25 that is 1 -
    // 0.75 * 0.75 = 0.4375.
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0) return EaseIn(family, t);
    if (index % 3 == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

Curve Curve::Straight(std::vector<Vec2> keys) {
    Curve curve;
    // The keys are taken as they are, without sorting, so they must come in order of time.
    curve.keys_ = std::move(keys);
    curve.smooth_ = false;
    return curve;
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    const std::size_t next = std::ranges::upper_bound(keys_, time, {}, &Vec2::x) - keys_.begin();
    if (next == 0) return keys_.front().y;
    if (next == keys_.size()) return keys_.back().y;

    const Vec2 from = keys_[next - 1], to = keys_[next];
    // The search ensures from.x <= time < to.x, so the span is above 0 even if two keys share a
    // time.
    const float span = to.x - from.x, t = (time - from.x) / span;
    if (!smooth_) return Lerp(from.y, to.y, t);
    const float bend = SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t;
    // A cubic through both keys with the slopes of SlopeAt. For keys (0, 0), (1, 1), (2, 2) at
    // 0.5, the slopes are 0 and 1, the bend is -0.5, and the result is 0.5 - 0.125 = 0.375.
    return Lerp(from.y, to.y, t * t * (3 - 2 * t)) + bend * span * t * (1 - t);
}

// Level at the ends and at peaks, so that the curve never passes beyond its keys.
void Curve::AddKey(Vec2 key) {
    // Keeps the keys sorted with one per time: a key at an existing time replaces its value.
    const auto at = std::ranges::lower_bound(keys_, key.x, {}, &Vec2::x);
    if (at != keys_.end() && at->x == key.x) {
        at->y = key.y;
        return;
    }
    keys_.insert(at, key);
}

float Curve::SlopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == keys_.size()) return 0;
    const Vec2 in = keys_[key] - keys_[key - 1], out = keys_[key + 1] - keys_[key];
    // A flat side or a change of direction gets a level slope, which also keeps zeros out of the
    // divisions below.
    if (in.y * out.y <= 0 || in.x <= 0 || out.x <= 0) return 0;
    // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5, not 2.
    return 2 / (in.x / in.y + out.x / out.y);
}

Route::Route(const std::vector<Vec3>& points, Shape shape) : points_{points.at(0)}, distances_{0} {
    const int steps = shape == Shape::Smooth ? 12 : 1;
    // The end points stand in for the missing neighbours beyond them.
    const auto at = [&](int index) { return points[std::clamp<int>(index, 0, points.size() - 1)]; };
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // The last step takes the given point itself, so rounding doesn't shift it. Three
            // smooth points make 1 + 2 * 12 = 25 stored ones.
            const Vec3 point = step == steps ? at(i + 1) : CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t);
            distances_.push_back(distances_.back() + Distance(points_.back(), point));
            points_.push_back(point);
        }
    }
}

Vec3 Route::At(float fraction) const {
    // Goes by length, so the speed is even however the points are spaced. With legs of 1 and 3, a
    // fraction of 0.5 is distance 2, a third into the second leg. Fractions outside 0 to 1 stop at
    // the ends.
    const float distance = std::max(fraction, 0.f) * Length();
    const std::size_t next = std::ranges::upper_bound(distances_, distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next], InverseLerp(distances_[next - 1], distances_[next], distance));
}

Vec2 Wobble(float phase) {
    const float angle = phase * 2 * kPi;
    // The uneven frequencies keep the path from repeating with each whole phase. It starts at (0,
    // 0), and the weights keep each axis within 1 either way.
    return {0.7f * std::sin(angle) + 0.3f * std::sin(angle * 2.3f),
            0.7f * std::sin(angle * 1.37f) - 0.3f * std::sin(angle * 0.61f)};
}

}  // namespace gh
