/*
 * Checks LampOf for every multiplier on the board, and that 7, which the board lacks, logs the
 * expected error and falls back to lamp 0.
 */
#include "games/slots/CanopyCarnival/Draws.h"

#include <gtest/gtest.h>

#include "tests/support/ExpectedErrors.h"

namespace gh::canopy_carnival {
namespace {

TEST(CanopyCarnivalDraws, EachPrizeHasItsLampAndAnUnknownOneIsTheEmptyLamp) {
    const std::pair<int, int> lamps[] = {{0, 0}, {200, 1}, {10, 2}, {2, 3}, {50, 4}, {5, 5}, {30, 6}, {80, 7}};
    for (const auto [odds, lamp] : lamps) {
        EXPECT_EQ(LampOf(odds), lamp) << odds;
    }
    const ExpectedErrors unknown("no lamp of 7");
    EXPECT_EQ(LampOf(7), 0);
}

}  // namespace
}  // namespace gh::canopy_carnival
