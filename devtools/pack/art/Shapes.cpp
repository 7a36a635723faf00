/*
 * Builds SVG path data for the outlines that pictures are made of, fitted to a given box. Points
 * on curves come from OnEllipse, which counts turns clockwise from the top, and straight-edged
 * shapes go through Polygon, which can round their corners. NamedShape gives the outline for a
 * shape's name and CornersOf gives its corner points. NamedShape falls back on CornersOf, so a new
 * shape needs corners there, and a case in NamedShape only if its outline is not a plain polygon.
 */
#include "devtools/pack/art/Shapes.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <numbers>

#include "base/Strings.h"
#include "devtools/pack/Recipe.h"

namespace gh::pack {
namespace {

// Corners alternate between the edge and `innerReach`, starting with a tip at the top. Five points
// give ten corners, a tenth of a turn apart. With `innerReach` 1 they all lie on the ellipse.
std::vector<Point> StarCorners(const Box& box, int points, float innerReach) {
    std::vector<Point> corners;
    for (int i = 0; i < 2 * points; ++i) {
        corners.push_back(
            OnEllipse(box, static_cast<float>(i) / static_cast<float>(2 * points), i % 2 ? innerReach : 1));
    }
    return corners;
}

// Path data whose numbers are pairs of shares of the box.
std::string Stretched(std::string_view path, const Box& box) {
    std::string result;
    for (const std::string& word : SplitNonEmpty(path, " ")) {
        const auto pair = SplitNonEmpty(word, ",");
        result += pair.size() == 1
                      ? word
                      : fmt::format("{},{} ", box.x + box.w * std::stof(pair[0]), box.y + box.h * std::stof(pair[1]));
    }
    return result;
}

Point Towards(Point from, Point to, float distance) {
    // Stops at the middle of the edge, so that the roundings of two neighbouring corners can meet
    // but not overlap. On an edge of 10, a distance of 8 becomes 5.
    const float share = std::min(0.5f, distance / std::hypot(to.x - from.x, to.y - from.y));
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

}  // namespace

// SVG's y points down, hence the minus. A turn of 0 is the top, 0.25 the right and 0.5 the bottom.
// A `reach` of 1 is the edge of the ellipse and 0 its centre.
Point OnEllipse(const Box& box, float turn, float reach) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    return {box.CentreX() + std::sin(angle) * box.w / 2 * reach, box.CentreY() - std::cos(angle) * box.h / 2 * reach};
}

std::string RoundedBox(const Box& box, float radius) {
    // Limited to half the shorter side, beyond which the straight parts would turn negative. A box
    // of 100 by 40 with radius 30 gets 20, which makes a capsule with straight edges of 60.
    const float r = std::max(0.0f, std::min(radius, box.Side() / 2));
    return fmt::format(
        "M{0},{1} h{2} a{4},{4} 0 0 1 {4},{4} v{3} a{4},{4} 0 0 1 {5},{4} h{6} a{4},{4} 0 0 1 {5},{5} "
        "v{7} a{4},{4} 0 0 1 {4},{5} Z",
        box.x + r, box.y, box.w - 2 * r, box.h - 2 * r, r, -r, 2 * r - box.w, 2 * r - box.h);
}

std::string Ellipse(const Box& box) {
    // Two half arcs, because SVG draws nothing for an arc that ends where it starts.
    return fmt::format("M{0},{1} a{2},{3} 0 0 1 {4},0 a{2},{3} 0 0 1 {5},0 Z", box.x, box.CentreY(), box.w / 2,
                       box.h / 2, box.w, -box.w);
}

std::string Polyline(const std::vector<Point>& points) {
    std::string path;
    for (const Point& point : points) path += fmt::format("{}{},{} ", path.empty() ? 'M' : 'L', point.x, point.y);
    return path;
}

// `radius` is how far from the corner the rounding begins along each edge, not that of a circle.
// Each corner becomes a curve that is pulled towards it, and the lines between join one curve to
// the next. The size is added before the 1 is taken off, so that corner 0 finds the last one
// rather than wrapping below zero.
std::string Polygon(const std::vector<Point>& corners, float radius) {
    if (radius <= 0) return Polyline(corners) + "Z";
    std::string path;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point corner = corners[i];
        const Point in = Towards(corner, corners[(i + corners.size() - 1) % corners.size()], radius);
        const Point out = Towards(corner, corners[(i + 1) % corners.size()], radius);
        path += fmt::format("{}{},{} Q{},{} {},{} ", i == 0 ? 'M' : 'L', in.x, in.y, corner.x, corner.y, out.x, out.y);
    }
    return path + "Z";
}

std::string Star(const Box& box, int points, float innerReach, float radius) {
    return Polygon(StarCorners(box, points, innerReach), radius);
}

// Goes clockwise, so `toTurn` must be the larger. The flag picks the long way round for more than
// half a turn. The span must stay below a full turn, where the arc's ends would meet and SVG would
// draw no arc.
std::string Sector(const Box& box, float fromTurn, float toTurn) {
    const Point from = OnEllipse(box, fromTurn);
    const Point to = OnEllipse(box, toTurn);
    return fmt::format("M{},{} L{},{} A{},{} 0 {:d} 1 {},{} Z", box.CentreX(), box.CentreY(), from.x, from.y, box.w / 2,
                       box.h / 2, toTurn - fromTurn > 0.5f, to.x, to.y);
}

std::string Sunburst(const Box& box, int count, float share) {
    const float step = 1 / static_cast<float>(count);
    std::string path;
    for (int i = 0; i < count; ++i) {
        // The first ray is centred on the top. With 8 rays and a share of 0.5, the step is 0.125
        // and that ray runs from -0.03125 to 0.03125 of a turn.
        const float middle = step * static_cast<float>(i);
        path += Sector(box, middle - step * share / 2, middle + step * share / 2);
    }
    return path;
}

std::vector<Point> CornersOf(const std::string& name, const Box& box) {
    if (name == "round") return StarCorners(box, 6, 1);
    if (name == "seal") return StarCorners(box, 14, 0.86f);
    // A five-pointed star does not reach the bottom of its ellipse, so it is enlarged and moved
    // down to look centred. In a box of 100 its tips then span about 1.5 to 96.5 in height.
    if (name == "star") return StarCorners(box.Scaled(1.05f).Moved(0, box.h * 0.04f), 5, 0.54f);
    static const std::map<std::string, std::vector<Point>> kCorners = {
        {"rect", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"square", {{.12f, 0}, {.88f, 0}, {1, .12f}, {1, .88f}, {.88f, 1}, {.12f, 1}, {0, .88f}, {0, .12f}}},
        {"card", {{.26f, 0}, {.74f, 0}, {.88f, .14f}, {.88f, .86f}, {.74f, 1}, {.26f, 1}, {.12f, .86f}, {.12f, .14f}}},
        {"diamond", {{.5f, -.04f}, {1.04f, .5f}, {.5f, 1.04f}, {-.04f, .5f}}},
        {"hexagon", {{.5f, -.02f}, {.97f, .24f}, {.97f, .76f}, {.5f, 1.02f}, {.03f, .76f}, {.03f, .24f}}},
        {"octagon", {{.28f, 0}, {.72f, 0}, {1, .28f}, {1, .72f}, {.72f, 1}, {.28f, 1}, {0, .72f}, {0, .28f}}},
        {"triangle", {{.5f, .02f}, {1, .92f}, {0, .92f}}},
        {"shield", {{.24f, .06f}, {.76f, .06f}, {1, .36f}, {.5f, 1}, {0, .36f}}},
        {"arch", {{.5f, 0}, {.84f, .16f}, {.95f, .45f}, {.95f, 1}, {.05f, 1}, {.05f, .45f}, {.16f, .16f}}},
        {"heart", {{.5f, .22f}, {.68f, .05f}, {.9f, .1f}, {1, .38f}, {.5f, .98f}, {0, .38f}, {.1f, .1f}, {.32f, .05f}}},
    };
    const auto found = kCorners.find(name);
    if (found == kCorners.end()) throw ContentError(fmt::format("unknown shape '{}'", name));
    std::vector<Point> corners;
    for (const Point& share : found->second) corners.push_back({box.x + box.w * share.x, box.y + box.h * share.y});
    return corners;
}

// `radius` matters only to "square", "card" and the shapes that end in Polygon; the others ignore
// it. It is scaled by shape: a radius of 20 becomes 14 on a card, and on a hexagon it rounds 9
// units of each edge at a corner. Unknown names throw in CornersOf.
std::string NamedShape(const std::string& name, const Box& box, float radius) {
    if (name == "rect") return RoundedBox(box, 0);
    if (name == "square") return RoundedBox(box, radius);
    if (name == "card") return RoundedBox(box.Part(0.1f, 0, 0.8f, 1), radius * 0.7f);
    if (name == "round") return Ellipse(box);
    if (name == "shield") {
        return Stretched(
            "M .5,0 Q .72,.09 .97,.07 L .97,.5 Q .95,.84 .5,1.01 Q .05,.84 .03,.5 L .03,.07 Q .28,.09 .5,0 Z", box);
    }
    if (name == "arch") {
        return Stretched(
            "M .5,0 C .78,0 .97,.18 .97,.46 L .97,.92 Q .97,1 .89,1 L .11,1 Q .03,1 .03,.92 L .03,.46 "
            "C .03,.18 .22,0 .5,0 Z",
            box);
    }
    if (name == "heart") {
        return Stretched(
            "M .5,.2 C .62,-.06 1,0 1,.34 C 1,.62 .68,.82 .5,.98 C .32,.82 0,.62 0,.34 C 0,0 .38,-.06 .5,.2 Z", box);
    }
    return Polygon(CornersOf(name, box), radius * 0.45f);
}

}  // namespace gh::pack
