#include "games/slots/TrioSerpents/Rules.h"

#include <gtest/gtest.h>

#include "slot/kit/Stacks.h"

namespace gh::trio_serpents {
namespace {

Outcome Judge(const Board& board) {
    return CalAllBingoLines(board, {.totalBet = 5, .lines = 5, .betUnit = 1}, {100, 200, 300});
}

double OnLineOne(std::initializer_list<int> middle) {
    return Judge(BoardFromRows({{Blank, Blank, Blank}, middle, {Blank, Blank, Blank}})).Total();
}

TEST(TrioSerpentsRules, PricesALine) {
    EXPECT_EQ(OnLineOne({BAR1, Dragon_G, BAR1}), 2);
    EXPECT_EQ(OnLineOne({Dragon_B, BAR2, BAR2}), 9);
    EXPECT_EQ(OnLineOne({Dragon_B, Drum, Dragon_Y}), 3 * 8 * 5);
    EXPECT_EQ(OnLineOne({Dragon_Y, Dragon_Y, Dragon_Y}), 5 * 125);
    EXPECT_EQ(OnLineOne({Dragon_G, Dragon_G, Dragon_Y}), 5 * 20);
    EXPECT_EQ(OnLineOne({BAR1, BAR2, Dragon_G}), 0);
    // Dragons of two colours before or around a plain symbol lend it both their factors.
    EXPECT_EQ(OnLineOne({Dragon_G, Dragon_B, BAR1}), 2 * 3 * 1);
    EXPECT_EQ(OnLineOne({Dragon_G, BAR3, Dragon_B}), 2 * 3 * 5);
    EXPECT_EQ(OnLineOne({Dragon_G, BAR1, BAR2}), 0);
    EXPECT_EQ(OnLineOne({Dragon_G, Dragon_G, Sactter}), 0);
    EXPECT_EQ(OnLineOne({Blank, Dragon_G, Dragon_G}), 0);
}

TEST(TrioSerpentsRules, OnlyNineEqualDragonsWinAJackpot) {
    EXPECT_EQ(Judge(Board(9, Dragon_G)).Total(), 100 + 5 * 5 * 8);
    EXPECT_EQ(Judge(Board(9, Dragon_Y)).extra, 300);
    EXPECT_EQ(Judge(Board(9, Ingot)).Total(), 5 * 10);
}

TEST(TrioSerpentsRules, ADragonAtAnEdgeShowsTheEndOfItsStack) {
    const Board board{Dragon_G, Dragon_G, Drum, Dragon_B, Dragon_G, Dragon_Y, Drum, Dragon_B, Dragon_B};
    std::vector<int> parts;
    for (int cell : {0, 1, 3, 4, 5, 7, 8}) {
        parts.push_back(StackPart(board, classic::ThreeByThree(), cell, kDragonHeight));
    }
    EXPECT_EQ(parts, (std::vector{2, 3, 3, 0, 1, 1, 2}));
}

}  // namespace
}  // namespace gh::trio_serpents
