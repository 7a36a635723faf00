// Checks of where the marquee strips stand while a table game's tool plane makes way.
#pragma once
#include <gtest/gtest.h>

#include "core/notices/Marquees.h"

namespace gh {

// Where a marquee strip stands.
inline Vec2 PlaceOf(const auto& strip) {
    return strip->GetNode().position.XY();
}

// The big-win and carousel strips stand at `moved`, and the system messages' strip keeps its own place `own`.
inline void ExpectMarqueesAside(Vec2 moved, Vec2 own, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(PlaceOf(MarqueeManager::Instance()), moved);
    EXPECT_EQ(PlaceOf(CarouselMarqueeManager::Instance()), moved);
    EXPECT_EQ(PlaceOf(SystemMarqueeManager::Instance()), own);
}

}  // namespace gh
