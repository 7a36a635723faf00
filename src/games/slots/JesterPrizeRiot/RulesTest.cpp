/*
 * Checks AwardCal on small fixed boards: which strongroom values a win collects, how ways are
 * counted, and how many scatters win in and out of a free game.
 */
#include "games/slots/JesterPrizeRiot/Rules.h"

#include <gtest/gtest.h>

namespace gh::jester_prize_riot {
namespace {

// Cells run down each reel in turn, so strongroom index 0 is cell 6, the J on top of the third
// reel, and index 1 is the logo below it.
const Board kLogoWin = BoardFromRows({
    {Logo, Logo, J, Q, K},
    {A, Logo, Logo, Q, Logo},
    {Scatter, K, Scatter, J, A},
});

TEST(JesterPrizeRiotRules, AWinCollectsTheValuesOfItsSymbolEvenBeyondItsRun) {
    const auto total = [](std::vector<int> tenths, double multiplier = 1) {
        return AwardCal(kLogoWin, Strongroom(std::move(tenths)), {.totalBet = 2, .multiplier = multiplier}, false)
            .Total();
    };
    constexpr double kWays = 5 * 2 * 2;  // three logos, two ways, a bet of 2
    EXPECT_EQ(total({}), kWays);
    EXPECT_EQ(total({90, 25, 0, 0, 0, 0, 0, 0, 0}), kWays + 2 * 2);  // the J's value is not won; 2.5 counts as 2
    // Index 7 is cell 13, the logo on the fifth reel, which counts although the fourth reel has
    // none.
    EXPECT_EQ(total({0, 20, 0, 0, 0, 0, 0, 300, 0}), kWays + 2 * 2 + 30 * 2);
    // The 60 is what cell 7 rises to and is not paid; the award uses the 20.
    EXPECT_EQ(total({0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0}, 3), 3 * (kWays + 2 * 2));
}

TEST(JesterPrizeRiotRules, CountsWaysWithoutWildsAndScattersWithoutPay) {
    // Three bears on each of five reels make 3 to the power of 5, or 243 ways.
    EXPECT_DOUBLE_EQ(AwardCal(Board(15, Bear), {}, {.totalBet = 1}, false).Total(), 243 * 5);
    EXPECT_EQ(AwardCal(Board(15, Scatter), {}, {.totalBet = 1}, false).Total(), 0);
    // The Magician on the third reel is no wild, so the seals' run stops at two reels.
    const Board gap = BoardFromRows({{Seal, Seal, Magician, Seal, Seal}, {J, Q, J, Q, J}, {K, A, K, A, K}});
    EXPECT_EQ(AwardCal(gap, {}, {.totalBet = 1}, false).Total(), 0);

    // The board holds two scatters: too few to start a free game, enough within one.
    EXPECT_FALSE(AwardCal(kLogoWin, {}, {}, false).scatters.isWin);
    EXPECT_TRUE(AwardCal(kLogoWin, {}, {}, true).scatters.isWin);
}

}  // namespace
}  // namespace gh::jester_prize_riot
