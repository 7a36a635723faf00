// Boards worked by hand from TabbyRanger's pay table, its lines, its scatters and its boots.
#include "games/slots/TabbyRanger/Rules.h"

#include <gtest/gtest.h>

namespace gh::tabby_ranger {
namespace {

constexpr int W = Wild;
constexpr int S = Scatter;
constexpr int B = Boots_spin;
constexpr int B2 = Boots_spinL2;
constexpr int B3 = Boots_spinL3;

// Line 1 alone, the middle row, at a line bet of 1; above and below it Hat and Gloves take turns.
Win OnLineOne(std::initializer_list<int> middle, const PayTable& pays = kPays) {
    const Board board = BoardFromRows({{Hat, Gloves, Hat, Gloves, Hat}, middle, {Gloves, Hat, Gloves, Hat, Gloves}});
    const std::vector<Win> wins = LineWinsOf(board, {.totalBet = 1, .lines = 1}, pays);
    // A line without an award comes back as an empty Win, so the cases below can expect 0 for its
    // symbol, count and amount.
    return wins.empty() ? Win{} : wins.front();
}

TEST(TabbyRangerRules, LinesPayFromTheLeftWithWildsStandingInForTheFirstSymbol) {
    struct Case {
        // An initializer_list doesn't own its numbers. They live as long as the `cases` array that
        // is initialised with them, so a Case shouldn't be copied out of the test.
        std::initializer_list<int> middle;
        int symbol;
        int count;
        double amount;
        const char* why;
    };
    // With a line bet of 1 the amount is the table's odds themselves: K pays 16 for three and 160
    // for five.
    const Case cases[] = {
        {{K, K, K, Q, J}, K, 3, 16, "three Ks"},
        {{W, W, W, K, K}, K, 5, 160, "leading wilds count for the K after them"},
        {{W, K, W, Q, Q}, K, 3, 16, "a wild after the K counts too, the Q ends it"},
        {{Cat, Cat, Cat, Cat, J}, Cat, 4, 900, "four cats"},
        {{K, W, Q, Q, Q}, 0, 0, 0, "K and a wild are only two"},
        {{W, W, W, W, W}, 0, 0, 0, "five wilds have no award"},
        {{S, S, S, K, K}, 0, 0, 0, "scatters pay nothing on a line"},
        {{W, B, B, B2, B3}, 0, 0, 0, "nor do boots"},
        {{none, K, K, K, K}, 0, 0, 0, "an empty cell ends the run before it starts"},
    };
    for (const Case& each : cases) {
        const Win win = OnLineOne(each.middle);
        EXPECT_EQ(win.symbol, each.symbol) << each.why;
        EXPECT_EQ(win.count, each.count) << each.why;
        EXPECT_EQ(win.amount, each.amount) << each.why;
    }
    // Leading wilds are counted in `wilds` and in the run's length too: 3 of the 5 cells here.
    EXPECT_EQ(OnLineOne({W, W, W, K, K}).wilds, 3);
}

TEST(TabbyRangerRules, AFullBoardPaysItsLinesAtTheLineBet) {
    // Cats on the top row of reels 0 to 2 make line 2 (0, 3, 6, 9, 12) pay three; the Ks of reels 0 and 1 on the
    // bottom and middle rows make only runs of two.
    const Board board = BoardFromRows({{Cat, Cat, Cat, J, Q}, {A, K, Q, J, Hat}, {K, Q, A, Hat, J}});
    // 50 over 25 lines is a line bet of 2, so three cats pay 2 x 300.
    const Outcome outcome = Evaluate(board, {.totalBet = 50, .lines = 25}, kPays);
    ASSERT_EQ(outcome.wins.size(), 1u);
    EXPECT_EQ(outcome.wins[0].line, 2);
    EXPECT_EQ(outcome.wins[0].amount, 2 * 300);
    EXPECT_EQ(outcome.Total(), 600);
    // The line bet is still 2, but only the middle row is played, and A K Q J Hat makes no run.
    EXPECT_EQ(Evaluate(board, {.totalBet = 2, .lines = 1}, kPays).Total(), 0) << "line 2 is not played";
    // The test mode's free game multiplier, 3: 2 x 300 x 3 on line 2.
    const Outcome tripled = Evaluate(board, {.totalBet = 50, .lines = 25}, kPays, 3);
    ASSERT_EQ(tripled.wins.size(), 1u);
    EXPECT_EQ(tripled.wins[0].amount, 1800);
    EXPECT_EQ(tripled.Total(), 1800);
}

TEST(TabbyRangerRules, TheRoomsTableHoldsOnceItHasAllThirtyAwards) {
    // The game's own pays, keyed, stand in for a full room table; the changes below then show
    // which table is in use.
    ServerPays room = AwardPays(kPays);
    ASSERT_EQ(room.size(), 30u);
    EXPECT_EQ(room.at(1), 500) << "TabbyRanger x3";
    EXPECT_EQ(room.at(24), 160) << "K x5 is (8 - 1) x 3 + 3";
    EXPECT_EQ(AwardKey(Scatter, 3), 0);
    EXPECT_EQ(AwardKey(K, 2), 0);

    // Key 24 is K x5. The odds differ from the game's 160, so a win of 999 can only come from the
    // room's table.
    room[24] = 999;
    EXPECT_EQ(OnLineOne({W, W, W, K, K}, PaysFrom(room)).amount, 999);
    // Dropping J x5 leaves key 24 at 999, yet K x5 pays 160 again: the whole table is replaced,
    // not just the missing award.
    room.erase(30);
    EXPECT_EQ(OnLineOne({W, W, W, K, K}, PaysFrom(room)).amount, 160) << "29 awards are not enough";
}

TEST(TabbyRangerRules, ScattersAndBootsAreFoundAnywhere) {
    // Cells are numbered down each reel, reel x 3 + row, so the scatter in the middle of reel 4 is
    // cell 13. The boots stand in cells 2, 4, 8, 9 and 11.
    const Board board = BoardFromRows({{K, S, K, B, Q}, {S, B2, S, K, S}, {B, Q, B3, B, J}});
    const Scatters scatters = FindScatters(board);
    EXPECT_EQ(scatters.cells, (Cells{1, 3, 7, 13}));
    // Reel 3 has no scatter and repeats the 3 before it.
    EXPECT_EQ(scatters.upToReel, (std::vector<int>{1, 2, 3, 3, 4}));
    EXPECT_TRUE(scatters.isWin);
    const Scatters boots = FindBoots(board);
    EXPECT_EQ(boots.Count(), 5);
    EXPECT_FALSE(boots.isWin) << "five boots of mixed levels";
    Board six = board;
    // Cell 0 held a K, so this adds a sixth boots to the five and reaches kSpinGameBoots.
    six[0] = B3;
    EXPECT_TRUE(FindBoots(six).isWin);
    EXPECT_EQ(Evaluate(six, {.totalBet = 25, .lines = 25}, kPays).scatters.amount, 0) << "scatters pay nothing";
}

TEST(TabbyRangerRules, EachRoundLocksNewBootsAndRaisesHeldOnesOneLevel) {
    // The B2 on top of reel 2 is cell 6. It starts empty, which is why the round below can lock
    // new boots there.
    std::vector<int> held = StartingLevels(BoardFromRows({{B, K, B2, Q, J}, {K, B, K, K, B}, {Q, J, Q, B, J}}));
    EXPECT_EQ(held, (std::vector<int>{B, 0, 0, 0, B, 0, 0, 0, 0, 0, 0, B, 0, B, 0})) << "only level-1 boots start held";
    // Cells the round leaves at 0 neither lock nor lose anything.
    std::vector<int> round(kCells, 0);
    round[0] = B2;   // held, up one
    round[4] = B3;   // held at 1: two levels up is left
    round[11] = B;   // held, stays
    round[13] = B2;  // held, up one
    round[6] = B;    // new
    round[9] = B2;   // new, but not at level 1
    // The call changes `held` itself; the checks after it and the second call work on the raised
    // levels.
    const LevelUps ups = RaiseLevels(held, round);
    EXPECT_EQ(ups.locked, (Cells{6}));
    EXPECT_EQ(ups.toLevel2, (Cells{0, 13}));
    EXPECT_TRUE(ups.toLevel3.empty());
    EXPECT_EQ(held[4], B);
    EXPECT_EQ(held[9], 0);

    // Cell 0 went from level 1 to 2 in the call before, so B3 is now one level up. Cell 4 still
    // has B3 over a held level 1 and stays out of the list again.
    round[0] = B3;
    EXPECT_EQ(RaiseLevels(held, round).toLevel3, (Cells{0}));
}

TEST(TabbyRangerRules, TheSpinGamePaysTheAmountsOfTheLastRoundsBoots) {
    SpinLists lists{.levels = std::vector<int>(kSpinRounds * kCells, 0),
                    .values = std::vector<int>(kCells, 5),
                    .amounts = std::vector<double>(kCells, 2.5)};
    // Round 7 starts at 7 x 15 = 105.
    const int last = (kSpinRounds - 1) * kCells;
    lists.levels[last + 0] = B;
    lists.levels[last + 7] = B2;
    lists.levels[last + 14] = B3;
    // Index 104 is cell 14 of round 6. Cell 14 has boots in the last round as well, so adding up
    // every round would count its 40 twice.
    lists.levels[last - 1] = B3;  // round 6 only
    lists.amounts[14] = 40;
    // The values of 5 play no part in the sum. 2.5 and 40 are exact as doubles, so the total of 45
    // can be compared without a tolerance.
    EXPECT_EQ(lists.Win(), 2.5 + 2.5 + 40);
    EXPECT_EQ(lists.FinalCount(3), 1);
    EXPECT_EQ(lists.Round(kSpinRounds - 1)[7], B2);

    // The amounts now end at cell 7 and the last round's levels at cell 9. Cells 0 and 7 keep
    // both, while cell 14 loses its boots and its 40.
    lists.amounts.resize(8);
    lists.levels.resize(last + 10);
    EXPECT_EQ(lists.Win(), 2.5 + 2.5) << "what the lists lack is 0";
    EXPECT_EQ(lists.Level(kSpinRounds - 1, 14), 0);
    EXPECT_EQ(lists.Value(20), 0);
}

}  // namespace
}  // namespace gh::tabby_ranger
