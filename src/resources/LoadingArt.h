// Where the brand's logo stands on a loading screen whose background is an advert.
#pragma once

#include "base/Math.h"

namespace gh {

inline constexpr Vec2 kAdvertLogoPositionH{-530, 300};
inline constexpr Vec2 kAdvertLogoPositionV{-230, 590};
inline constexpr float kAdvertLogoScale = 0.42f;

}  // namespace gh
