#include "games/slots/LotusLadRisen/Rules.h"

#include <gtest/gtest.h>

namespace gh::lotus_lad {
namespace {

constexpr int W = Mr_Lee;
constexpr int G = Lotus_Glod;
constexpr int R = Lotus_Red;
constexpr int T = Lotus_Red_to_Glod;

// The rows around the middle hold differing symbols and no wild, so whatever the middle is, the
// board is never all of a kind and no award can replace the line under test.
Board WithMiddleRow(std::initializer_list<int> middle) {
    return BoardFromRows({{Satin, Whisky, Boss, Bottle, Boy}, middle, {Whisky, Boss, Bottle, Satin, Miss_Cai}});
}

// Line 1 alone, the middle row, at a line bet of 2.
double LineOne(std::initializer_list<int> middle, double multiplier = 1) {
    const Evaluation evaluation =
        Evaluate(WithMiddleRow(middle), {.totalBet = 2, .lines = 1, .betUnit = 2, .multiplier = multiplier});
    return evaluation.outcome.Total();
}

TEST(LotusLadRules, ALinePaysFromWhicheverEndPaysMore) {
    EXPECT_EQ(LineOne({W, W, W, W, W}), 1500 * 2) << "five wilds";
    EXPECT_EQ(LineOne({W, W, W, Boy, Satin}), 200 * 2) << "the wilds count for the boy from the left";
    EXPECT_EQ(LineOne({Boy, Boy, Satin, Satin, Satin}), 5 * 2) << "two boys pay nothing, three satins from the right";
    // From the right, the boy's run ends at the satin after one cell, so neither end pays.
    EXPECT_EQ(LineOne({G, W, W, Satin, Boy}), 0) << "a lotus settles the left run, and pays nothing";
    EXPECT_EQ(LineOne({Whisky, W, W, Boy, Boy}), 200 * 2) << "the right run of four boys beats three whiskies";
    // Four satins pay 15, which the multiplier makes 60 and the line bet of 2 makes 120.
    EXPECT_EQ(LineOne({W, W, W, Satin, Boy}, 4), 15 * 4 * 2) << "a free round multiplies by its multiplier";
    EXPECT_EQ(LineOne({Bottle, Bottle, Bottle, Whisky, Whisky}), 2 * 2);
}

TEST(LotusLadRules, AWinRemembersItsDirectionAndCells) {
    const Evaluation evaluation = Evaluate(WithMiddleRow({Boy, Boy, Satin, Satin, Satin}), {.lines = 1, .betUnit = 1});
    // Ends the test if the count is wrong, since the checks below index the first win.
    ASSERT_EQ(evaluation.outcome.wins.size(), 1u);
    EXPECT_FALSE(evaluation.fromLeft.at(0));
    // Cells are numbered down each reel, three to a reel, so the middle row is 1, 4, 7, 10, 13. A
    // run from the right lists its cells from the last reel inwards.
    EXPECT_EQ(evaluation.outcome.wins[0].cells, (Cells{13, 10, 7}));
}

TEST(LotusLadRules, ABoardOfOneSymbolPaysItsAwardOnEveryLineInPlaceOfTheLines) {
    Board wilds(15, W);
    const Evaluation allWild = Evaluate(wilds, {.lines = 15, .betUnit = 2});
    EXPECT_EQ(allWild.allOfKind, W);
    EXPECT_EQ(allWild.outcome.Total(), 6000 * 2 * 15);
    EXPECT_EQ(allWild.outcome.wins.size(), 15u) << "every line is still lit";

    Board boys(15, Boy);
    boys[4] = boys[9] = W;
    const Evaluation allBoys = Evaluate(boys, {.lines = 10, .betUnit = 1});
    EXPECT_EQ(allBoys.allOfKind, Boy);
    // Each of the ten lines is also five boys, worth 1000; with their amounts cleared the total is
    // 25000, not 35000.
    EXPECT_EQ(allBoys.outcome.Total(), 2500 * 10);
    EXPECT_EQ(Evaluate(boys, {.lines = 10, .betUnit = 1, .multiplier = 4}).outcome.Total(), 2500 * 10)
        << "a free round's multiplier is not the award's";

    // Cell 14 is the bottom of the last reel; one other symbol there is enough to lose the award.
    boys[14] = Satin;
    EXPECT_EQ(Evaluate(boys, {.lines = 10, .betUnit = 1}).allOfKind, none);
}

TEST(LotusLadRules, LotusesCountOnTheFirstBoard) {
    // Gold on reel 0, red on reel 1, gold on reel 3.
    const Lotuses two = CountLotuses(
        BoardFromRows({{G, Boy, Boss, Satin, Boy}, {Boy, R, Boss, G, Satin}, {Whisky, Boss, Bottle, Satin, Miss_Cai}}));
    // The red lotus on reel 1 is the second and sets flag 0; the third, on reel 3, sets the
    // trigger but no flag.
    EXPECT_TRUE(two.warns[0]);
    EXPECT_FALSE(two.warns[1]);
    EXPECT_TRUE(two.triggers);
    EXPECT_EQ(two.gold, 2);
    EXPECT_EQ(two.red, 1);
    EXPECT_EQ(two.Multiplier(), 4);

    const Lotuses reds = CountLotuses(WithMiddleRow({Boy, R, R, R, Boss}));
    EXPECT_TRUE(reds.triggers);
    EXPECT_EQ(reds.Multiplier(), 1);

    const Lotuses turning = CountLotuses(WithMiddleRow({Boy, T, R, G, Boss}));
    EXPECT_EQ(turning.gold, 2) << "a red lotus that turns counts as gold";

    const Lotuses early = CountLotuses(BoardFromRows(
        {{G, G, Boss, Satin, Boy}, {G, Boy, Boss, Bottle, Satin}, {Whisky, Boss, Bottle, Satin, Miss_Cai}}));
    EXPECT_EQ(early.count, 3);
    // The third lotus falls on reel 1, and a trigger needs it on reel 2 or later, counted from 0.
    EXPECT_FALSE(early.triggers) << "three lotuses on the first two reels";
    EXPECT_TRUE(early.FixesMultiplier(false)) << "but they fix the free games' multiplier";
    EXPECT_EQ(early.Multiplier(), 1) << "three gold lotuses";
    EXPECT_FALSE(two.FixesMultiplier(true)) << "a free round's lotuses leave the multiplier";
    EXPECT_FALSE(CountLotuses(WithMiddleRow({Boy, G, G, Boss, Satin})).FixesMultiplier(false));
}

TEST(LotusLadRules, ARedLotusThatTurnsGoldIsNoChange) {
    const Board first = WithMiddleRow({Boy, T, Boss, Satin, Bottle});
    const Board final = WithMiddleRow({Boy, G, Boss, Satin, Bottle});
    EXPECT_FALSE(Changes(first, final));
    // The turned lotus is level here too; the wild in the boss's place makes the change.
    EXPECT_TRUE(Changes(first, WithMiddleRow({Boy, G, W, Satin, Bottle})));
}

}  // namespace
}  // namespace gh::lotus_lad
