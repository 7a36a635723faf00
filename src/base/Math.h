// The little geometry that a flat game needs. Y points up, and angles are degrees counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace gh {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;

// Lets `{column * 100, 0.5}` make a vector without a cast.
template <class T>
concept Scalar = std::is_arithmetic_v<T>;

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Scalar auto x, Scalar auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    // Exact, with no tolerance, so results of different calculations that should agree may still
    // compare unequal.
    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    // Component by component, as Rect::At needs to apply a fraction to a size. Dot gives the
    // scalar product.
    constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    friend constexpr Vec2 operator*(float k, Vec2 v) { return v * k; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }

    float Length() const { return std::sqrt(x * x + y * y); }
    // The zero vector stays zero.
    Vec2 Normalized() const { return *this == Vec2() ? *this : *this / Length(); }
    // From the x axis, -180 to 180.
    float Angle() const { return std::atan2(y, x) / kRadiansPerDegree; }
    // Multiplies by the unit vector of the angle, as with complex numbers: {1, 0} turned by 90
    // becomes {0, 1}, give or take rounding.
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
    }
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    // Implicit, so a Vec2 can be passed where a Vec3 is expected, with z at 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}
    constexpr Vec3(Scalar auto x, Scalar auto y) : Vec3(x, y, 0) {}
    constexpr Vec3(Scalar auto x, Scalar auto y, Scalar auto z)
        : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}

    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    friend constexpr Vec3 operator*(float k, Vec3 v) { return v * k; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float k) { return *this = *this * k; }

    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const { return *this == Vec3() ? *this : *this / Length(); }
};

// Each channel from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr bool operator==(const Color&) const = default;
    // Multiplies channel by channel, so with channels in 0 to 1 a tint can darken but not
    // brighten: 0.5 times 0.5 is 0.25.
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Rgb(0xFFC93C)
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    // For 0xFFC93C the bytes are 255, 201 and 60, giving 1, 0.788 and 0.235. Bits above the lowest
    // 24 are ignored; alpha comes from its own parameter.
    return {(hex >> 16 & 0xFF) / 255.f, (hex >> 8 & 0xFF) / 255.f, (hex & 0xFF) / 255.f, alpha};
}
constexpr Color Gray(float level, float alpha = 1) {
    return {level, level, level, alpha};
}
// kClear is white with alpha 0, so a Lerp between it and kWhite changes alpha alone and doesn't
// pass through grey.
inline constexpr Color kWhite = Gray(1), kBlack = Gray(0), kClear = Gray(1, 0);

// Nothing puts the corners in order: min may lie beyond max, and Empty() then returns true.
struct Rect {
    Vec2 min, max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    // A rectangle with no width or no height is empty, yet Contains still accepts the points on
    // it.
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    // The point that lies these fractions of the way from min to max.
    constexpr Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // All four edges belong to the rectangle, so a point on the edge that two neighbours share is
    // in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Touching counts: 0 to 1 and 1 to 2 overlap, although their Intersection is Empty().
    constexpr bool Overlaps(const Rect& r) const {
        return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
    }
    // For rectangles that lie apart the corners cross: 0 to 1 and 2 to 3 give min 2 and max 1, so
    // check Empty() before using the size.
    constexpr Rect Intersection(const Rect& r) const {
        return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)},
                {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
    }
    // A negative margin shrinks, and one past half the size crosses the corners: a width of 4
    // grown by -3 becomes -2.
    constexpr Rect Grown(float margin) const { return {min - Vec2(margin, margin), max + Vec2(margin, margin)}; }
};

// Maps p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    // The defaults map each point to itself.
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    // Leaves out the origin, because the difference between two points does not change when both
    // are moved.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Apply(Vec2 p) const { return Direction(p) + origin; }
    // `inner` first, then this.
    constexpr Affine operator*(const Affine& inner) const {
        // The inner axes are directions, but the inner origin is a point and must also be moved.
        // With a scale of 2 and origin {10, 0} here, an inner origin of {3, 0} becomes {16, 0}.
        return {Direction(inner.xAxis), Direction(inner.yAxis), Apply(inner.origin)};
    }
    // Empty when a scale of 0 has flattened the plane.
    constexpr std::optional<Affine> Inverse() const {
        // The signed area that the unit square is mapped to: negative when the map mirrors, 0 when
        // it flattens.
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        if (determinant == 0) return std::nullopt;
        Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
        // Needs the inverted axes, so it comes after them. A scale of 2 with origin {10, 0}
        // inverts to a scale of 0.5 with origin {-5, 0}, which takes {16, 0} back to {3, 0}.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    // The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const {
        // The mapped edges as vectors. Adding their absolute parts gives the full extent whatever
        // the turn or mirroring: a 4 by 2 rectangle turned by 90 degrees has edges {0, 4} and {-2,
        // 0}, so its bounds are 2 by 4.
        const Vec2 x = xAxis * rect.Width(), y = yAxis * rect.Height();
        return Rect::Around(Apply(rect.Centre()), {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
    }
};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}
// Positive when the vectors are less than 90 degrees apart, 0 when they are at right angles.
constexpr float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies counter-clockwise from a: {1, 0} and {0, 1} give 1.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Takes Vec2 as well, through the implicit conversion to Vec3.
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}

// `t` is not clamped, and 1 gives exactly `b`.
constexpr float Lerp(float a, float b, float t) {
    // The shorter a + (b - a) * t can miss b: from 1e8 to 1, b - a rounds to -1e8 and the result
    // at t = 1 would be 0.
    return a * (1 - t) + b * t;
}
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a * (1 - t) + b * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a * (1 - t) + b * t;
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
// Where `value` lies between a and b, clamped to 0..1.
constexpr float InverseLerp(float a, float b, float value) {
    // The test avoids a division by 0. The ends may be in falling order: 2.5 between 10 and 0
    // gives 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

// `step` is a distance of 0 or more. The result stops at `to`: from 8 towards 10 by 3 gives 10.
constexpr float MoveTowards(float from, float to, float step) {
    return from < to ? std::min(from + step, to) : std::max(from - step, to);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    // Returning `to` itself within one step lands on it exactly, so a caller can test for arrival
    // with ==.
    return (to - from).Length() <= step ? to : from + (to - from).Normalized() * step;
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
    return (to - from).Length() <= step ? to : from + (to - from).Normalized() * step;
}
// The shortest turn from one angle to another, -180 to 180.
inline float DeltaAngle(float from, float to) {
    // std::remainder uses the nearest whole number of turns: from 350 to 10 the difference of -340
    // becomes 20. An exact half turn may come out as 180 or -180.
    return std::remainder(to - from, 360.f);
}
// `index` brought into 0..count-1, negative ones too.
constexpr int Wrap(int index, int count) {
    // In C++ the remainder of a negative number is not positive: -1 % 5 is -1, and adding 5 makes
    // it 4. The second % brings 7, already reduced to 2 and raised to 7, back to 2. `count` must
    // be above 0.
    return (index % count + count) % count;
}

}  // namespace gh
