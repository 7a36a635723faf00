/*
 * Turns a file's points into a curve that is asked for by its part of the length, so that equal
 * steps cover roughly equal distances. ParseBin2Curve reads the points, SetPoints stores them and
 * builds the length table, and GetPositionOnCurve looks up a sub-segment there and evaluates it.
 * The table is measured on the B-spline in any mode, so on a Hermite curve the steps are less
 * even.
 */
#include "games/fish/path/Curve.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "base/Log.h"

namespace gh::fish::path {
namespace {

// Sub-segments to a segment in the length table.
constexpr int kAccuracy = 5;

constexpr std::size_t kModeAt = 4, kCountAt = 6, kPointsAt = 10, kPointSize = 12;

// Reads byte by byte, so neither alignment nor the machine's byte order matters: 2C 01 gives 300.
// Reading past the end throws, so callers check the size first.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes.at(at + i))} << 8 * i;
    return value;
}

float FloatAt(std::string_view bytes, std::size_t at) {
    return std::bit_cast<float>(LittleEndian(bytes, at, 4));
}

}  // namespace

void Curve::SetPoints(std::vector<Vec3> points) {
    if (points.size() < 2) return LogWarning("Curves:SetPoints: points.Length < 2");
    nodes_ = std::move(points);
    CalculateLength();
}

// Five nodes make four segments, or five when closed.
int Curve::segmentCount() const {
    return std::max(0, static_cast<int>(nodes_.size()) - (autoClose ? 0 : 1));
}

std::array<Vec3, 4> Curve::NodesAround(int segment) const {
    const int count = static_cast<int>(nodes_.size());
    const auto node = [&](int index) {
        // For segment 0 of four nodes this gives 0, 0, 1, 2, or 3, 0, 1, 2 when closed.
        return nodes_[autoClose ? Wrap(index, count) : std::clamp(index, 0, count - 1)];
    };
    return {node(segment - 1), node(segment), node(segment + 1), node(segment + 2)};
}

// That of the B-spline, whatever the mode.
float Curve::GetSplineSpeed(int segment, float t) const {
    const auto [q0, q1, q2, q3] = NodesAround(segment);
    const float half = t * t / 2;
    return (q0 * (t - half - 0.5f) + q1 * (3 * half - 2 * t) + q2 * (t - 3 * half + 0.5f) + q3 * half).Length();
}

// By Simpson's rule.
void Curve::CalculateLength() {
    // Three segments give 16 entries, rising from 0 to 1. If the nodes coincide, the total is 0
    // and so is each entry, which avoids a division by zero.
    subSegPos_.assign(1, 0);
    for (int segment = 0; segment < segmentCount(); ++segment) {
        for (int k = 0; k < kAccuracy; ++k) {
            const float a = static_cast<float>(k) / kAccuracy;
            const float b = static_cast<float>(k + 1) / kAccuracy;
            const float speeds =
                GetSplineSpeed(segment, a) + 4 * GetSplineSpeed(segment, (a + b) / 2) + GetSplineSpeed(segment, b);
            subSegPos_.push_back(subSegPos_.back() + (b - a) / 6 * speeds);
        }
    }
    const float total = subSegPos_.back();
    for (float& position : subSegPos_) position = total > 0 ? position / total : 0;
}

Vec3 Curve::PositionIn(int segment, float t) const {
    const auto [q0, q1, q2, q3] = NodesAround(segment);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // Hermite passes through the nodes. The B-spline only nears them: an open one starts a sixth
    // of the way from the first node to the second.
    switch (interpolationMode) {
        case InterpolationMode::BSpline: {
            const float sixth = 0.33333f * (0.5f * t3);
            return q0 * (0.5f * t2 - sixth - 0.5f * t + 0.16667f) + q1 * (0.5f * t3 - t2 + 0.66667f) +
                   q2 * (0.5f * (t + t2 - t3) + 0.16667f) + q3 * sixth;
        }
        case InterpolationMode::Hermite:
            return q1 * (2 * t3 - 3 * t2 + 1) + q2 * (3 * t2 - 2 * t3) + (q2 - q0) * 0.5f * (t3 - 2 * t2 + t) +
                   (q3 - q1) * 0.5f * (t3 - t2);
        default: return {};
    }
}

Vec3 Curve::GetPositionOnCurve(float param) const {
    if (nodes_.empty()) return {};
    if (param <= 0) return PositionIn(0, 0);
    // The entry found is greater than param and the one before it isn't, so InverseLerp gets a
    // real gap. Index 7 and halfway gives segment 1 at 0.5.
    const auto next = std::ranges::upper_bound(subSegPos_, param);
    if (next == subSegPos_.end()) return PositionIn(segmentCount() - 1, 1);
    const int index = static_cast<int>(next - subSegPos_.begin()) - 1;
    const float within = InverseLerp(subSegPos_[index], *next, param);
    return PositionIn(index / kAccuracy, (static_cast<float>(index % kAccuracy) + within) / kAccuracy);
}

Curve ParseBin2Curve(std::string_view bytes) {
    Curve curve;
    std::vector<Vec3> points;
    if (bytes.size() >= kPointsAt) {
        curve.interpolationMode = static_cast<InterpolationMode>(LittleEndian(bytes, kModeAt, 2));
        const std::size_t count = LittleEndian(bytes, kCountAt, 4);
        // Dividing the size avoids overflow from a huge count. In 34 bytes two points fit, so a
        // count of 3 reads none.
        const bool isWhole = count <= (bytes.size() - kPointsAt) / kPointSize;
        for (std::size_t at = kPointsAt; isWhole && points.size() < count; at += kPointSize) {
            points.emplace_back(FloatAt(bytes, at), FloatAt(bytes, at + 4), FloatAt(bytes, at + 8));
        }
    }
    curve.SetPoints(std::move(points));
    return curve;
}

}  // namespace gh::fish::path
