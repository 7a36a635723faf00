#include "games/slots/FistForm/Throws.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace gh::fist_form {
namespace {

TEST(FistFormThrows, FiveDifferentTargetsShareTheTotalExactly) {
    Chance chance(7);
    for (const int total : {100, 30, 5, 3, 2, 0}) {
        for (int round = 0; round < 200; ++round) {
            const ThrowPlan plan = SplitThrows(total, chance);
            ASSERT_EQ(plan.targets.size(), 5u);
            EXPECT_EQ(std::set<int>(plan.targets.begin(), plan.targets.end()).size(), 5u);
            for (const int target : plan.targets) {
                EXPECT_TRUE(target >= 1 && target <= 8) << target;
            }
            ASSERT_EQ(plan.odds.size(), 5u);
            EXPECT_EQ(std::accumulate(plan.odds.begin(), plan.odds.end(), 0), total);
            // Each of the first four takes 0, or from 2 to below 0.7 of what was left before it.
            int left = total;
            for (int index = 0; index < 4; ++index) {
                const int odds = plan.odds[index];
                const int below = static_cast<int>(0.7 * left);
                EXPECT_TRUE(odds == 0 || (odds >= 2 && odds < below)) << total << ": " << odds << " of " << left;
                left -= odds;
            }
        }
    }
}

TEST(FistFormThrows, AnEmptyRangeGivesNothingAndTheLastThrowTakesTheRest) {
    Chance chance(3);
    // 0.7 x 4 = 2.8: below 2 only 2 itself, so the range from 2 up to but not including 2 is empty.
    for (const int total : {4, 3, 1}) {
        const ThrowPlan plan = SplitThrows(total, chance);
        EXPECT_EQ(plan.odds, (std::vector<int>{0, 0, 0, 0, total}));
    }
}

}  // namespace
}  // namespace gh::fist_form
