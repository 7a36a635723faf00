#include "games/slots/Q12Prize/Rules.h"

#include <gtest/gtest.h>

namespace gh::q12prize {
namespace {

using Bonus = std::array<int, kTiers>;  // Q10 (middle), Q11 (top), Q12 (bottom)

// Cell i takes symbol i mod 3 of the three.
Board FillFrom3(std::array<int, 3> symbols) {
    // The cells run down one column after another, so cell mod 3 is the row: with green, red and
    // blue diamonds, cells 1, 4 and 7 make a middle row of red.
    Board grid;
    for (int cell = 0; cell < classic::kCellCount; ++cell) {
        grid.push_back(symbols[cell % 3]);
    }
    return grid;
}

// A line pays its rate times the bet unit, 2, and a whole grid its rate times the total bet, 16,
// so a pay worked out on the wrong one of the two gives a different total.
const Stake kStake{.totalBet = 8 * 2, .lines = 8, .betUnit = 2};

double MiddleRow(int a, int b, int c, int q10 = BlueBerry) {
    const Board grid = BoardFromRows({{Crown, BlueBerry, WaterMelon}, {a, b, c}, {GreenDiamond, Orange, BrassBell}});
    double pay = 0;
    // The loop binds to a member of the returned Scoring, which keeps that temporary alive until
    // the loop ends.
    for (const Win& win : CalAllBingoLines(grid, {q10, Crown, Crown}, kStake).outcome.wins) {
        pay += win.line == 1 ? win.amount / kStake.betUnit : 0;
    }
    return pay;
}

TEST(Q12PrizeRules, LinesAndTheirRowBonus) {
    // Cherries count from the left without a gap: two lead in the first row for 5, one leads in
    // the second for 2, and in the third an orange comes first, so nothing is paid.
    EXPECT_EQ(MiddleRow(Cherry, Cherry, Orange), 5);
    EXPECT_EQ(MiddleRow(Cherry, Orange, Cherry), 2);
    EXPECT_EQ(MiddleRow(Orange, Cherry, Cherry), 0);
    EXPECT_EQ(MiddleRow(Cherry, Cherry, Cherry), 10);
    EXPECT_EQ(MiddleRow(Cherry, Cherry, Cherry, Cherry), 10 * 5);
    EXPECT_EQ(MiddleRow(BrassBell, BrassBell, BrassBell, BrassBell), 18 * 5);
    EXPECT_EQ(MiddleRow(BrassBell, BrassBell, BrassBell, Crown), 18);
    EXPECT_EQ(MiddleRow(Cherry, Cherry, Orange, Cherry), 5);  // a short cherry line takes no bonus
    EXPECT_EQ(MiddleRow(Crown, Crown, Crown), 300);

    // The bells win the middle row, but a crown stands beside them. A row that won next to a
    // different cell is marked Fake, while None is kept for rows that didn't win.
    const Scoring fake = CalAllBingoLines(
        BoardFromRows(
            {{Crown, BlueBerry, WaterMelon}, {BrassBell, BrassBell, BrassBell}, {GreenDiamond, Orange, BlueBerry}}),
        {Crown, Crown, Crown}, kStake);
    EXPECT_EQ(fake.lineBonus[0], Q12_LineBonusState::Fake);
}

TEST(Q12PrizeRules, MixedDiamondsOnTheTopRowAndADiagonalWithoutBonus) {
    const Board top = BoardFromRows(
        {{GreenDiamond, RedDiamond, BlueDiamond}, {Orange, BlueBerry, Cherry}, {WaterMelon, Crown, Orange}});
    const Scoring diamonds = CalAllBingoLines(top, {Crown, BlueDiamond, Crown}, kStake);
    // Three different diamonds pay 10, and the blue one in the top bonus cell is enough to match
    // the mixed row: 10 x 5 x 2 = 100.
    EXPECT_EQ(diamonds.outcome.Total(), 10 * 5 * kStake.betUnit);
    EXPECT_EQ(diamonds.lineBonus[1], Q12_LineBonusState::Matched);

    // Bells from the top left to the bottom right, and a bell beside each row: no row won.
    const Board diagonal = BoardFromRows(
        {{BrassBell, BlueBerry, WaterMelon}, {Orange, BrassBell, Crown}, {GreenDiamond, Orange, BrassBell}});
    const Scoring bells = CalAllBingoLines(diagonal, {BrassBell, BrassBell, BrassBell}, kStake);
    // The diagonal pays 18 x 2 = 36. The bells in the bonus cells add nothing, since only a row
    // can take a bonus.
    EXPECT_EQ(bells.outcome.Total(), 18 * kStake.betUnit);
    // The extra parentheses keep the comma of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(bells.lineBonus, (std::array<Q12_LineBonusState, kTiers>{}));
}

// Crowns down the left column: line 6, scored only when the spin has six lines or more.
TEST(Q12PrizeRules, LinesBeyondTheSpinsLineCountAreNotScored) {
    const Board column =
        BoardFromRows({{Crown, BlueBerry, WaterMelon}, {Crown, Orange, BrassBell}, {Crown, WaterMelon, BlueBerry}});
    const Bonus bonus{Crown, Crown, Crown};
    EXPECT_EQ(CalAllBingoLines(column, bonus, {.totalBet = 5 * 2, .lines = 5, .betUnit = 2}).outcome.Total(), 0);
    const Scoring eight = CalAllBingoLines(column, bonus, kStake);
    // An assertion rather than an expectation, because the next line reads wins[0] and must not
    // run on an empty list.
    ASSERT_EQ(eight.outcome.wins.size(), 1u);
    EXPECT_EQ(eight.outcome.wins[0].line, 6);
    EXPECT_EQ(eight.outcome.Total(), 300 * kStake.betUnit);
}

TEST(Q12PrizeRules, WholeGridsTakeTheirMultiplierFromTheRowsAndTheRevealFromTheBonusCells) {
    struct Case {
        const char* what;
        Board grid;
        Bonus bonus;
        double pay;  // times the total bet
        Q12_BonusState tiers;
    };
    const Board fruit =
        BoardFromRows({{Cherry, BlueBerry, Orange}, {WaterMelon, WaterMelon, WaterMelon}, {Orange, Cherry, BlueBerry}});
    // The multiplier is built from the middle row, then the top, then the bottom, and a miss ends
    // it: orange, orange, bell beside nine oranges give 3, but crown, orange, orange give 1
    // although two cells match. The tiers go by the kind of award instead, so beside mixed fruit
    // three fruit cells light all three while the pay only doubles. Nine red diamonds take their
    // own rate, 300, and not the 100 of a mixed grid.
    const Case cases[] = {
        {"nine oranges, two tiers", Board(9, Orange), {Orange, Orange, BrassBell}, 100 * 3, Q12_BonusState::Q10Q11},
        {"nine oranges, the middle one differs", Board(9, Orange), {Crown, Orange, Orange}, 100, Q12_BonusState::None},
        {"nine crowns, all three", Board(9, Crown), {Crown, Crown, Crown}, 2000 * 5, Q12_BonusState::Q10Q11Q12},
        {"nine red diamonds are alike", Board(9, RedDiamond), {Cherry, Cherry, Cherry}, 300, Q12_BonusState::None},
        // The middle row is one fruit and matches: double; the other rows are mixed.
        {"mixed fruit", fruit, {WaterMelon, Cherry, Cherry}, 15 * 2, Q12_BonusState::Q10Q11Q12},
        {"mixed fruit, a bell beside it", fruit, {BrassBell, Cherry, Cherry}, 15, Q12_BonusState::None},
        // Rows of one diamond each: the middle one matches and doubles.
        {"mixed diamonds",
         FillFrom3({GreenDiamond, RedDiamond, BlueDiamond}),
         {RedDiamond, Crown, Crown},
         100 * 2,
         Q12_BonusState::Q10},
    };
    for (const Case& each : cases) {
        const Scoring scoring = CalAllBingoLines(each.grid, each.bonus, kStake);
        // For mixed fruit with its middle row matched, this is 15 x 2 x 16 = 480.
        EXPECT_EQ(scoring.outcome.Total(), each.pay * kStake.totalBet) << each.what;
        EXPECT_EQ(scoring.tiers, each.tiers) << each.what;
        EXPECT_EQ(std::ranges::count_if(scoring.outcome.wins, [](const Win& win) { return win.line > 0; }), 0)
            << each.what;
    }
}

}  // namespace
}  // namespace gh::q12prize
