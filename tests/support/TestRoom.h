// The check of the developers' seated nine-line test room, which the games of the independent line sit in.
#pragma once

#include <gtest/gtest.h>

#include "core/Stores.h"

namespace gh {

// Twenty bet units from 1, no least bet, nine lines at most, a hundred to the coin, 20000 to play, seated.
inline void ExpectTheSeatedNineLineTestRoom() {
    EXPECT_EQ(Room().BetUnit.size(), 20u);
    EXPECT_EQ(Room().GetBetUnitValue(0), 1);
    EXPECT_EQ(Room().MinRateLimit, 0);
    EXPECT_EQ(Room().LineMaxLimit, 9);
    EXPECT_EQ(UserInterfaceInfo().Rate, 100);
    EXPECT_EQ(Room().ConversionRaito, 100);
    EXPECT_EQ(MainUser().InGameServer, Place::Seated);
    EXPECT_DOUBLE_EQ(MainUser().CurCredit(), 20'000);
}

}  // namespace gh
