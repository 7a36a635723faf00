/*
 * Checks the win rules on small hand-made boards, calling them directly with no game running.
 * BoardFromRows takes boards as a player sees them, row by row, while single cells are set by
 * index, reel by reel, four to a reel. PayOf and WithTopRow keep the cases down to one symbol's
 * run along the top row.
 */
#include "games/slots/Tangy7/Rules.h"

#include <gtest/gtest.h>

namespace gh::tangy7 {
namespace {

const Board kNoMarks(kCells, 0);

// Gives 0 when the symbol has no award, so a run that is too short can be compared like any other
// pay.
double PayOf(const std::vector<SymbolAward>& awards, int symbol) {
    const auto award = std::ranges::find(awards, symbol, &SymbolAward::symbol);
    return award == awards.end() ? 0 : award->amount;
}

TEST(Tangy7Rules, EachSymbolOfTheFirstReelPaysOnceByTheReelsInARowThatShowItOrAWild) {
    // Reel 1 is Cherry, Cherry, Wild, K. Cherry and the wilds reach reel 3, K (with the wilds) reel 4.
    const Board board = BoardFromRows({
        {Cherry, Cherry, Lemon, A, J},
        {Cherry, Wild, Wildx2, K, Q},
        {Wild, K, Grapes, J, A},
        {K, J, Q, A, Logo},
    });
    // Cherry stops at reel 3 because reel 4 holds neither a cherry nor a wild. The Wildx2 on reel
    // 3 extends the run but leaves the pay at 3, not 6.
    const std::vector<SymbolAward> awards = AwardCal(board, kNoMarks, 1);
    ASSERT_EQ(awards.size(), 3u);
    EXPECT_EQ(awards[0].symbol, Cherry);
    EXPECT_EQ(awards[0].reels, 3);
    EXPECT_EQ(awards[0].amount, 3);
    EXPECT_EQ(awards[1].symbol, Wild) << "the wild of reel 1 is a symbol of its own";
    EXPECT_EQ(awards[1].amount, 20);
    EXPECT_EQ(awards[2].symbol, K);
    EXPECT_EQ(awards[2].reels, 4);
    EXPECT_EQ(awards[2].amount, 2);
}

// The other rows hold letters that win nothing: J, Q, K on reel 1 and A on every other reel.
Board WithTopRow(std::initializer_list<int> top) {
    return BoardFromRows({top, {J, A, A, A, A}, {Q, A, A, A, A}, {K, A, A, A, A}});
}

TEST(Tangy7Rules, AGapEndsTheRunAndMultiplyingWildsWeighButDoNotPay) {
    constexpr int W = Watermelon;
    // The third reel is empty of W, so AwardCal makes no award for it, whatever reel 4 shows.
    EXPECT_EQ(PayOf(AwardCal(WithTopRow({W, W, A, W, A}), kNoMarks, 1), W), 0);
    // The W on reel 5 lies past the gap and adds nothing: three reels pay 6.
    EXPECT_EQ(PayOf(AwardCal(WithTopRow({W, W, W, A, W}), kNoMarks, 1), W), 6);
    EXPECT_EQ(PayOf(AwardCal(WithTopRow({W, W, W, W, W}), kNoMarks, 1), W), 20);
    EXPECT_EQ(PayOf(AwardCal(WithTopRow({W, W, W, W, W}), kNoMarks, 1, 3), W), 60) << "a free game's multiplier";
    Board marks = kNoMarks;
    marks[kGrid.Cell(2, 0)] = Wildx4;
    const std::vector<SymbolAward> marked = AwardCal(WithTopRow({W, W, W, A, A}), marks, 0.5);
    // 0.5 * 6 = 3: the Wildx4 mark is listed in marked but does not raise the amount.
    EXPECT_EQ(PayOf(marked, W), 3);
    EXPECT_EQ(marked.front().marked, (Cells{kGrid.Cell(2, 0)}));
}

TEST(Tangy7Rules, RedSevensChangeTheFruitTheyMarkAndFourOnReelOneRespin) {
    Board page(kCells, J);
    page[2] = Lemon;
    page[5] = Red7;
    // Lemons stand on both sides of the red 7 at cell 5, so the change must reach back to cell 2
    // as well as on to 14.
    page[14] = Lemon;
    page[9] = Cherry;
    Board marks = kNoMarks;
    marks[5] = Lemon;
    const Red7Change change = Red7Cal(page, marks);
    EXPECT_EQ(change.red7_Position, (Cells{5}));
    EXPECT_EQ(change.change_Position, (Cells{2, 14}));
    const Board changed = Changed(page, marks);
    EXPECT_EQ(changed[2], Red7);
    EXPECT_EQ(changed[14], Red7);
    EXPECT_EQ(changed[9], Cherry);

    Board respin(kCells, K);
    std::fill(respin.begin(), respin.begin() + kRows, static_cast<int>(Red7));
    EXPECT_TRUE(RespinsFrom(respin));
    respin[3] = Q;
    EXPECT_FALSE(RespinsFrom(respin));
}

TEST(Tangy7Rules, ScattersCountOverTheReelsAndWinFreeGames) {
    Board board(kCells, J);
    board[1] = board[9] = board[17] = Scatter;
    // Cells 1, 9 and 17 are on reels 0, 2 and 4, so the running count rises there and holds in
    // between.
    EXPECT_EQ(ScatterAxis(board), (std::array<int, 5>{1, 1, 2, 2, 3}));
    // Reel 0 now holds two scatters and two Js, and only J, which fills the other reels, may give
    // an award.
    board[0] = Scatter;
    const std::vector<SymbolAward> awards = AwardCal(board, kNoMarks, 1);
    ASSERT_EQ(awards.size(), 1u) << "the scatters of reel 1 have no award";
    EXPECT_EQ(awards[0].symbol, J);
    EXPECT_EQ(FreeSpinsFor(2), 0);
    EXPECT_EQ(FreeSpinsFor(3), 5);
    EXPECT_EQ(FreeSpinsFor(4), 7);
    EXPECT_EQ(FreeSpinsFor(5), 10);
}

}  // namespace
}  // namespace gh::tangy7
