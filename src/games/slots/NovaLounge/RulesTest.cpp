/*
 * Checks line wins, bet scaling, cup counting and the shift of a respun reel on small hand-made
 * boards. The line tests vary only the middle row between two fixed rows, so that an expected win
 * can come from that row alone.
 */
#include "games/slots/NovaLounge/Rules.h"

#include <gtest/gtest.h>

namespace gh::nova_lounge {
namespace {

constexpr int P = CoffeePot;
// Q and K with a cup are 11 and 12, which BaseOf turns back into 1 and 2.
constexpr int SQ = Q + kCupMark;
constexpr int SK = K + kCupMark;

// Rows that make no run of three on any line, around a middle row under test.
Board AroundMiddle(std::initializer_list<int> middle) {
    // Q and K alternate along both outer rows, so neither has even two equal neighbours.
    return BoardFromRows({{Q, K, Q, K, Q}, middle, {K, Q, K, Q, K}});
}

TEST(NovaLoungeRules, ALineWinsWithItsLeftmostRunOfThreeFromTheFirstThreeReels) {
    struct Case {
        std::initializer_list<int> middle;
        int symbol;
        int count;
        double pay;
        ReelMarks deep;
    };
    const Case cases[] = {
        {{Q, A, A, A, K}, A, 3, 10, {false, true, true, true, false}},
        {{A, A, Coffee, Coffee, Coffee}, Coffee, 3, 25, {false, false, true, true, true}},
        {{SQ, Q, SQ, K, K}, Q, 3, 3, {true, true, true, false, false}},  // cups count as their symbol
        {{Waitress, Waitress, Waitress, Waitress, A}, Waitress, 4, 200, {true, true, true, true, false}},
        {{K, K, SK, K, K}, K, 5, 50, {true, true, true, true, true}},
        {{A, Coffee, Coffee, A, A}, 0, 0, 0, {}},  // no run of three; a run from reel 3 is too late
    };
    for (const Case& c : cases) {
        // One line at a total bet of 1 makes the line bet 1, so the amount equals the pay in the
        // table. It also relies on the middle row being the first line.
        const Award award = AwardCal(AroundMiddle(c.middle), {.totalBet = 1, .lines = 1});
        // The losing case has no win to read, so an empty Win stands in and is compared with the
        // zeros of its row.
        const Win win = award.outcome.wins.empty() ? Win{} : award.outcome.wins.front();
        EXPECT_EQ(win.symbol, c.symbol);
        EXPECT_EQ(win.count, c.count);
        EXPECT_EQ(win.amount, c.pay);
        EXPECT_EQ(award.deepLine, c.deep);
        EXPECT_EQ(award.RespinFollows(), c.count > 0);
    }
}

TEST(NovaLoungeRules, FiveCoffeePotsOnTheMiddleLinePayAThousandLineBets) {
    const Award award = AwardCal(AroundMiddle({P, P, P, P, P}), {.totalBet = 10, .lines = 10});
    // An assertion that ends the test here, since the next line reads the first win.
    ASSERT_EQ(award.outcome.wins.size(), 1U);
    EXPECT_EQ(award.outcome.wins[0].line, 1);
    EXPECT_EQ(award.outcome.Total(), 1000);

    // The multiplier scales the amount after the line bet: 1000 * 1 * 3.
    const Award free = AwardCal(AroundMiddle({P, P, P, P, P}), {.totalBet = 10, .lines = 10, .multiplier = 3});
    EXPECT_EQ(free.outcome.Total(), 3000);
}

TEST(NovaLoungeRules, CupsCountEverywhereOnASpinAndOnlyAtTheTopOfRespunReelsOnARespin) {
    const Board board = BoardFromRows({{SQ, K, SK, K, Q}, {Coffee, SQ, A, Coffee, A}, {SK, Q, K, Q, SK}});
    const Scatters spin = AwardCal(board, {.totalBet = 1, .lines = 10}).outcome.scatters;
    // Three cells to a reel, from the top: cell 4 is the middle of reel 1 and cell 14 the bottom
    // of reel 4.
    EXPECT_EQ(spin.cells, (Cells{0, 2, 4, 6, 14}));
    // A running total: reel 0 holds two cups, and reel 3 holds none and so repeats the 4.
    EXPECT_EQ(spin.upToReel, (std::vector<int>{2, 3, 4, 4, 5}));

    const ReelMarks respun{false, true, true, false, false};
    const Scatters respin = AwardCal(board, {.totalBet = 1, .lines = 10}, &respun).outcome.scatters;
    EXPECT_EQ(respin.cells, (Cells{6}));  // not reel 0's, nor the cup in the middle of reel 1
    // The totals stay zero on a respin even though a cup was counted.
    EXPECT_EQ(respin.upToReel, (std::vector<int>(5, 0)));

    const Scatters none = AwardCal(AroundMiddle({A, K, A, K, A}), {.totalBet = 1, .lines = 10}).outcome.scatters;
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.upToReel, (std::vector<int>(5, 0)));
}

TEST(NovaLoungeRules, ARespunReelMovesDownUnderItsNewSymbol) {
    const Board before = BoardFromRows({{Q, K, A, Coffee, P}, {A, A, A, K, Q}, {K, Q, K, A, K}});
    // Reels 3 and 4 are not marked, so they keep their symbols and the Q given for each is
    // ignored.
    const Board after = Shifted(before, {true, true, true, false, false}, {SQ, Waitress, P, Q, Q});
    EXPECT_EQ(after, BoardFromRows({{SQ, Waitress, P, Coffee, P}, {Q, K, A, K, Q}, {A, A, A, A, K}}));
    EXPECT_EQ(FreeGamesFor(3), 8);
    EXPECT_EQ(FreeGamesFor(4), 10);
    EXPECT_EQ(FreeGamesFor(5), 12);
}

}  // namespace
}  // namespace gh::nova_lounge
