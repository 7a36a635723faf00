// Boards worked by hand from TarmacMonarchPlus's pay table and its rules for wilds, five of a kind and chains.
#include "games/slots/TarmacMonarchPlus/Rules.h"

#include <gtest/gtest.h>

namespace gh::tarmac_monarch_plus {
namespace {

constexpr int W = Wild;
constexpr int W3 = Wildx3;
constexpr int W4 = Wildx4;
constexpr int S = Scatter;
constexpr int Wheel = 方向盤;
constexpr int Tyre = 輪胎;
constexpr int Piston = 活塞;
constexpr int Dice = 骰子;
constexpr int Plug = 火星塞;
constexpr int Pump = 加油站;

// Nine lines at a line bet of 1. Above and below the middle row wheels and tyres take turns, so that no path through
// them alone runs to three, and none holds a scatter.
Award Spin(std::initializer_list<int> top, std::initializer_list<int> middle, std::initializer_list<int> bottom,
           double multiplier = 1) {
    // Nine staked over nine lines makes the line bet 1, so a line's win reads as its pay times its
    // factors, while a chain's pay is multiplied by 9.
    return 對獎規則試算(BoardFromRows({top, middle, bottom}), {.totalBet = 9, .lines = 9, .multiplier = multiplier});
}
Outcome OnTheMiddleRow(std::initializer_list<int> middle, double multiplier = 1) {
    return Spin({Wheel, Tyre, Wheel, Tyre, Wheel}, middle, {Tyre, Wheel, Tyre, Wheel, Tyre}, multiplier).outcome;
}

// The amounts can be compared exactly: the factors are small whole numbers and the one fraction is
// a half, which a double holds without rounding.
TEST(TarmacMonarchPlusRules, LinesPayFromBothEndsWithTheirWildsFactors) {
    struct Case {
        std::initializer_list<int> middle;
        double total;
        const char* why;
    };
    // Each total adds both readings of the middle row. In the third case the left reads Dice,
    // Dice, W, W4 for 2 * 4 * 25 = 200, and the right reads Plug, W4, W for 4 * 2 * 10 = 80. In
    // the fifth, the right-hand run starts on W4 and stops at the first piston, so only the left
    // pays. Five plain wilds never fix a symbol, and the table has no row for Wild.
    const Case cases[] = {
        {{W, W, Piston, Piston, Dice}, 2 * 25, "leading wilds set x2 however many: four pistons pay 25, twice"},
        {{Piston, W, W3, Piston, Dice}, 2 * 3 * 25, "wilds after the symbol multiply by their kind"},
        {{Dice, Dice, W, W4, Plug}, 2 * 4 * 25 + 4 * 2 * 10, "both ends: four dice at x8, and three plugs at x8"},
        {{Pump, Pump, Pump, Pump, Pump}, 300, "five of a kind wins both lines of its path, half each"},
        {{Piston, Piston, Piston, Piston, W4}, 0.5 * 4 * 200, "Wildx4 leads the right-hand line as its own symbol"},
        {{W3, Piston, Piston, Piston, Dice}, 0, "nor does a leading Wildx3 stand in for the pistons"},
        {{W, W, W, W, W}, 0, "wilds alone pay nothing"},
        {{S, Piston, Piston, Piston, Dice}, 0, "a scatter first ends the line"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OnTheMiddleRow(each.middle).Total(), each.total) << each.why;
    }
    // The first case again at a multiplier of 3: 50 becomes 150.
    EXPECT_EQ(OnTheMiddleRow({W, W, Piston, Piston, Dice}, 3).Total(), 3 * 2 * 25) << "a free game multiplies";

    const Outcome five = OnTheMiddleRow({Pump, Pump, Pump, Pump, Pump});
    ASSERT_EQ(five.wins.size(), 2u);
    EXPECT_EQ(five.wins[0].line, 1);
    EXPECT_EQ(five.wins[1].line, 10);
}

TEST(TarmacMonarchPlusRules, ScattersChainFromEitherEndAndTheirWildsMultiply) {
    // Keeps the chains' part of the outcome, so that no line win can blur the amounts.
    const auto chains = [](std::initializer_list<int> top, std::initializer_list<int> middle,
                           std::initializer_list<int> bottom) { return Spin(top, middle, bottom).outcome.scatters; };
    // At a total bet of 9.
    EXPECT_EQ(
        chains({S, Tyre, Wheel, Tyre, Wheel}, {Dice, Piston, Dice, Piston, Dice}, {Tyre, W, Tyre, Wheel, Tyre}).amount,
        9 * 1 * 2)
        << "a scatter at the top of reel 1 and a wild at the bottom of reel 2 pay two, doubled";
    // Three reels in a row pay 5, so 9 * 5 * 12 = 540; the wilds lie on different rows, as a chain
    // asks only for neighbouring reels.
    EXPECT_EQ(
        chains({S, W3, Wheel, Tyre, Wheel}, {Dice, Piston, W4, Piston, Dice}, {Tyre, Wheel, Tyre, Wheel, Tyre}).amount,
        9 * 5 * 3 * 4)
        << "Wildx3 and Wildx4 in a chain of three multiply it by 12";
    // Reels 5 and 4 make the chain; reel 3 has neither scatter nor wild and ends it.
    EXPECT_EQ(
        chains({Wheel, Tyre, Wheel, S, S}, {Dice, Piston, Dice, Piston, Dice}, {Tyre, Wheel, Tyre, Wheel, Tyre}).amount,
        9 * 1)
        << "two from the right";
    // Reel 2 breaks the chain, and the table pays scatters from two on.
    EXPECT_EQ(
        chains({S, Tyre, S, Tyre, Wheel}, {Dice, Piston, Dice, Piston, Dice}, {Tyre, Wheel, Tyre, Wheel, Tyre}).amount,
        0)
        << "a reel without one ends the chain at one";
    // Read from both ends this would be 1800. Unlike a line's five of a kind, the chain isn't
    // halved and paid twice but counted from one side alone.
    EXPECT_EQ(chains({S, S, S, S, S}, {Dice, Piston, Dice, Piston, Dice}, {Tyre, Wheel, Tyre, Wheel, Tyre}).amount,
              9 * 100)
        << "five reels pay once, from the left";
    // The multiplier of 3 would make these 18 into 54 if it reached the chains, which are judged
    // by the total bet alone.
    EXPECT_EQ(Spin({Wheel, Tyre, Wheel, Tyre, Wheel}, {S, S, Dice, S, S}, {Tyre, Wheel, Tyre, Wheel, Tyre}, 3)
                  .outcome.scatters.amount,
              9 * 1 + 9 * 1)
        << "two from each end both pay, and a free game's multiplier leaves chains alone";
    // The board before with wilds added at the top of reels 1 and 5, so they alone cost both
    // chains their win. On reel 2, as in the first board, a wild carries a chain on.
    EXPECT_FALSE(chains({W, Tyre, Wheel, Tyre, W}, {S, S, Dice, S, S}, {Tyre, Wheel, Tyre, Wheel, Tyre}).isWin)
        << "a wild above the scatter of an end reel keeps that chain shut";
}

// The first four symbols have three pays each and fill 1 to 12, so 火星塞 starts at 13. Six symbols
// of four pays run on to 36, the five of 紫卡車, and Scatter takes 37 to 40. These numbers shift if a
// row of kPays is moved.
TEST(TarmacMonarchPlusRules, RecordsNumberThePrizes) {
    EXPECT_EQ(AwardNumber(方向盤, 3), 1);
    EXPECT_EQ(AwardNumber(火星塞, 2), 13);
    EXPECT_EQ(AwardNumber(Scatter, 2), 37);
    EXPECT_EQ(AwardOf(36).pay, 10000);
    EXPECT_EQ(AwardOf(40).pay, 100);
    // One past the last prize: an unknown number gives a pay of 0.
    EXPECT_EQ(AwardOf(41).pay, 0);
}

}  // namespace
}  // namespace gh::tarmac_monarch_plus
