// The curve that a fish swims along, and the file that it is read from.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace gh::fish::path {

// Only Hermite and BSpline are evaluated; the others give the origin everywhere.
enum class InterpolationMode { Hermite, Bezier, BSpline, Linear, CustomMatrix };

class Curve {
public:
    InterpolationMode interpolationMode = InterpolationMode::BSpline;
    bool autoClose = false;  // set it before the points

    // Fewer than two change nothing.
    void SetPoints(std::vector<Vec3> points);
    int segmentCount() const;
    // At this part of the length, from 0 to 1. Without nodes, the origin.
    Vec3 GetPositionOnCurve(float param) const;

private:
    std::array<Vec3, 4> NodesAround(int segment) const;
    float GetSplineSpeed(int segment, float t) const;
    Vec3 PositionIn(int segment, float t) const;
    void CalculateLength();

    std::vector<Vec3> nodes_;
    std::vector<float> subSegPos_;  // the part of the length before each sub-segment, and then 1
};

// Little-endian: an unused int32, the mode as an int16, a count as an int32, and that many x, y, z floats. A file that
// ends early gives a curve without nodes.
Curve ParseBin2Curve(std::string_view bytes);

}  // namespace gh::fish::path
