// Outlines, as SVG path data.
#pragma once

#include <string>
#include <vector>

#include "devtools/pack/art/Image.h"

namespace gh::pack {

struct Point {
    float x = 0;
    float y = 0;
};

// The point `turn` (a share of the full circle) clockwise from the top of the box's ellipse, `reach` of the way out.
Point OnEllipse(const Box& box, float turn, float reach = 1);

std::string RoundedBox(const Box& box, float radius);
std::string Ellipse(const Box& box);
std::string Polyline(const std::vector<Point>& points);
std::string Polygon(const std::vector<Point>& corners, float radius = 0);
std::string Star(const Box& box, int points, float innerReach, float radius = 0);
std::string Sector(const Box& box, float fromTurn, float toTurn);
// Wedges from the centre, each as wide as `share` of its part of the circle.
std::string Sunburst(const Box& box, int count, float share);

// One of the shapes that recipes can name. Throws ContentError.
std::string NamedShape(const std::string& name, const Box& box, float radius);
// The corners of the named shape when it is cut with straight edges only.
std::vector<Point> CornersOf(const std::string& name, const Box& box);

}  // namespace gh::pack
