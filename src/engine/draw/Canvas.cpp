/*
 * Fits a canvas node to the screen, and works out a mask's shape and which points it lets show.
 */
#include "engine/draw/Canvas.h"

#include "engine/draw/Painter.h"
#include "engine/draw/Screen.h"

namespace gh {

void CanvasScaler::Apply() {
    const Vec2 screen = Screen::Size();
    const Vec2 reference = referenceResolution.x > 0 && referenceResolution.y > 0 ? referenceResolution : screen;
    // With a 1000 by 500 screen and a 500 by 500 reference, match 1 gives scale 1 and match 0
    // gives 2.
    const float scale = std::pow(screen.x / reference.x, 1 - match) * std::pow(screen.y / reference.y, match);
    Node& node = GetNode();
    node.anchors = {};
    node.size = screen / scale;
    node.SetScale(scale);
}

std::vector<Vec2> Mask::Outline() const {
    return polygon.empty() ? RoundedOutline(GetNode().LocalRect(), cornerRadius) : polygon;
}

bool Mask::Shows(Vec2 localPoint) const {
    const std::vector<Vec2> outline = Outline();
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // A point inside a convex outline has its edges all on one side, whichever way they run;
        // being on an edge counts for neither.
        const float side = Cross(outline[(i + 1) % outline.size()] - outline[i], localPoint - outline[i]);
        left = left || side > 0;
        right = right || side < 0;
    }
    const bool inside = left != right;
    return inside != inverted;
}

}  // namespace gh
