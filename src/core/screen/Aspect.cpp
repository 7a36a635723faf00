/*
 * Sorts screens by width over height, and works out the camera size and the canvas axis that suit
 * them.
 */
#include "core/screen/Aspect.h"

#include <algorithm>

#include "engine/draw/Camera.h"

namespace gh {

// The limits fall from wide to narrow, so their order matters: 1920 by 1080 gives 1.78 and stops
// at Ratio16_9, while 1.5 falls past the 16:10 band to Ratio4_3.
AspectCategory AspectCategoryOf(Vec2 screen) {
    const float ratio = screen.x / screen.y;
    if (ratio > 2.1f) return AspectCategory::Ratio20_9;
    if (ratio > 1.95f) return AspectCategory::Ratio18_9;
    if (ratio > 1.7f) return AspectCategory::Ratio16_9;
    if (ratio > 1.55f && ratio < 1.65f) return AspectCategory::Ratio16_10;
    if (ratio > 1.3f) return AspectCategory::Ratio4_3;
    if (ratio >= 1) return AspectCategory::RatioOther;
    if (ratio > 0.73f) return AspectCategory::Ratio3_4;
    if (ratio > 0.6f) return AspectCategory::Ratio10_16;
    return AspectCategory::Ratio9_16;
}

// A 1024 by 768 screen with a 1280 by 720 reference gives 1.33 times the base size.
float FittedOrthographicSize(Vec2 screen, Vec2 reference) {
    return Camera::kBaseSize * std::max(1.f, (screen.y / screen.x) * (reference.x / reference.y));
}

float CanvasMatch(Orientation orientation, AspectCategory category) {
    if (orientation == Orientation::Horizontal) {
        return category == AspectCategory::Ratio16_10 || category == AspectCategory::Ratio4_3 ? 0 : 1;
    }
    return category == AspectCategory::Ratio10_16 || category == AspectCategory::Ratio3_4 ? 1 : 0;
}

}  // namespace gh
