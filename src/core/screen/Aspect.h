// The arithmetic of fitting a layout to a screen.
#pragma once

#include "base/Enum.h"
#include "base/Math.h"
#include "core/store/InterfaceInfomation.h"

namespace gh {

GH_ENUM(AspectCategory, Ratio16_9, Ratio9_16, Ratio16_10, Ratio10_16, Ratio18_9, Ratio20_9, Ratio4_3, Ratio3_4,
        RatioOther);

AspectCategory AspectCategoryOf(Vec2 screen);

// The size at which a camera shows the whole width of the reference; never below the base size.
float FittedOrthographicSize(Vec2 screen, Vec2 reference);

// 0 when a canvas should match the screen's width, 1 its height.
float CanvasMatch(Orientation orientation, AspectCategory category);

}  // namespace gh
