/*
 * Checks line prices, jackpots, the win log and dragon stacks on small hand-made boards. Judge
 * fixes the stake and the jackpot values, and OnLineOne puts three symbols between two blank rows,
 * so that the total is the win of that one line.
 */
#include "games/slots/TrioSerpents/Rules.h"

#include <gtest/gtest.h>

#include "games/slots/TrioSerpents/Manager.h"
#include "slot/kit/Stacks.h"

namespace gh::trio_serpents {
namespace {

Outcome Judge(const Board& board) {
    // With a bet unit of 1 a plain line wins just multiplier times pay, while a line of dragons
    // shows the total bet of 5 as a factor.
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
    // Two dragons win nothing by themselves: the third cell has to be a symbol that pays, or
    // another dragon.
    EXPECT_EQ(OnLineOne({Dragon_G, Dragon_G, Sactter}), 0);
    EXPECT_EQ(OnLineOne({Blank, Dragon_G, Dragon_G}), 0);
}

TEST(TrioSerpentsRules, OnlyNineEqualDragonsWinAJackpot) {
    // All five lines win 2 * 2 * 2 = 8 times the total bet, and the minor jackpot of 100 is added
    // once.
    EXPECT_EQ(Judge(Board(9, Dragon_G)).Total(), 100 + 5 * 5 * 8);
    EXPECT_EQ(Judge(Board(9, Dragon_Y)).extra, 300);
    EXPECT_EQ(Judge(Board(9, Ingot)).Total(), 5 * 10);
}

// The settings give the limit and then odds and factors from the grand down; the figures are single precision.
TEST(TrioSerpentsRules, JackpotFiguresComeFromTheSettingsInSinglePrecision) {
    const JackpotTable table = JackpotTable::From({10, 1250, 0.77, 1.33, 270, 0.88, 1.39, 80, 1.11, 1.19});
    const auto least = [](float low, float) { return low; };
    const JackpotValues values = table.Draw(10, least);
    EXPECT_EQ(values[2], static_cast<double>(1250.f * 10.f * 0.77f));
    EXPECT_EQ(values[1], static_cast<double>(270.f * 10.f * 0.88f));
    EXPECT_EQ(values[0], static_cast<double>(80.f * 10.f * 1.11f));
    // The same product worked in double comes out different, so this fails if Draw loses its casts
    // to float.
    EXPECT_NE(values[0], 80 * 10 * static_cast<double>(1.11f));
    EXPECT_EQ(table.Draw(9.99, least), (JackpotValues{0, 0, 0}));
}

TEST(TrioSerpentsRules, LogsEachWinningLineWithItsAwardAndMultiplier) {
    const std::pair<std::vector<int>, const char*> kCases[] = {
        {{BAR1, Dragon_G, BAR1}, "Line01: BAR1x3  x2 2"},
        {{Dragon_Y, Dragon_Y, Dragon_Y}, "Line01: Dragon_Yx3  x125 625"},
        {{Dragon_G, Dragon_G, Dragon_Y}, "Line01: Dragon_Anyx3  x20 100"},
    };
    for (const auto& [middle, log] : kCases) {
        const Board board =
            BoardFromRows({{Blank, Blank, Blank}, {middle[0], middle[1], middle[2]}, {Blank, Blank, Blank}});
        const Outcome outcome = Judge(board);
        // An ASSERT, because wins[0] is read next and must exist.
        ASSERT_EQ(outcome.wins.size(), 1u) << log;
        EXPECT_EQ(LineLog(outcome.wins[0], board), log);
    }
}

TEST(TrioSerpentsRules, ADragonAtAnEdgeShowsTheEndOfItsStack) {
    // The cells run reel by reel, from the top down. The pair at the top of the first reel shows
    // parts 2 and 3, the lower end of a stack; the lone dragon in the centre gives 0.
    const Board board{Dragon_G, Dragon_G, Drum, Dragon_B, Dragon_G, Dragon_Y, Drum, Dragon_B, Dragon_B};
    std::vector<int> parts;
    for (int cell : {0, 1, 3, 4, 5, 7, 8}) {
        parts.push_back(StackPart(board, classic::ThreeByThree(), cell, kDragonHeight));
    }
    EXPECT_EQ(parts, (std::vector{2, 3, 3, 0, 1, 1, 2}));
}

}  // namespace
}  // namespace gh::trio_serpents
