// How progress from 0 to 1 is spread over time.
#pragma once

#include <vector>

#include "base/Math.h"

namespace gh {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Exactly 0 at or before 0, and exactly 1 at or after 1.
float Eased(Ease ease, float t);

// A value through keys, smooth between them and level beyond the ends: Curve{{0, 0}, {0.3, 1.2}, {1, 1}}.
class Curve {
public:
    Curve() = default;
    // Each key is {time, value}, in order of time.
    Curve(std::initializer_list<Vec2> keys) : keys_(keys) {}
    static Curve Straight(std::vector<Vec2> keys);

    float Evaluate(float time) const;
    // A key at its time among the others; one that stands at that time already takes its value.
    void AddKey(Vec2 key);

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vec2> keys_;
    bool smooth_ = true;
};

// A way through points, walked at an even speed.
class Route {
public:
    enum class Shape { Straight, Smooth };

    explicit Route(const std::vector<Vec3>& points, Shape shape = Shape::Straight);

    float Length() const { return distances_.back(); }
    // `fraction` of the length, from 0 to 1.
    Vec3 At(float fraction) const;

private:
    std::vector<Vec3> points_;
    std::vector<float> distances_;
};

// An uneven wobble between -1 and 1 on each axis, with about one swing per unit of `phase`.
Vec2 Wobble(float phase);

}  // namespace gh
