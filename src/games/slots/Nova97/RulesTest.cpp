#include "games/slots/Nova97/Rules.h"

#include <gtest/gtest.h>

namespace gh::nova97 {
namespace {

const JackpotSettings kJackpots = ReadJackpots({500, 8, 1, 1, 150, 4, 1, 1, 50, 2, 1, 1});

Outcome Judge(const Board& board, int lines, double multiplier = 1) {
    return CalAllBingoLines(board, {1.0 * lines, lines, 1, multiplier}, kJackpots);
}

double OnLineOne(std::initializer_list<int> middle, double multiplier = 1) {
    return Judge(BoardFromRows({{Bell, Orange, Bell}, middle, {Orange, Bell, Orange}}), 1, multiplier).Total();
}

TEST(Nova97Rules, PricesALine) {
    EXPECT_EQ(OnLineOne({Cherry, Cherry, Orange}), 5);
    EXPECT_EQ(OnLineOne({Cherry, Orange, Cherry}), 2);
    EXPECT_EQ(OnLineOne({Orange, Cherry, Cherry}), 0);
    EXPECT_EQ(OnLineOne({Bell, Bell, Orange}), 0);
    EXPECT_EQ(OnLineOne({RedBar, GreenBar, BlueBar}), 10);
    EXPECT_EQ(OnLineOne({Blue7, Blue7, Blue7}), 300 + 50 + 7);
    EXPECT_EQ(OnLineOne({Blue7, Red7, Blue7}, 5), 50 + 5 * 3);  // the multiplier leaves the line alone
}

TEST(Nova97Rules, NineAlikePayTheTotalBetTimesTheirRate) {
    EXPECT_EQ(Judge(Board(9, Orange), 8, 5).Total(), 8 * 10 + 8 * 40 * 5);
    EXPECT_EQ(Judge(Board(9, GreenBar), 1).Total(), 50 + 10 + 50);
}

// Nine sevens of one colour are nine alike and never the jackpot, and take no rate of their own: the two lines pay
// three sevens of that colour and the mixed sevens each.
TEST(Nova97Rules, NineSevensOfOneColourPayTheirLinesAlone) {
    EXPECT_EQ(Judge(Board(9, Blue7), 2).Total(), 2 * (300 + 50));
    EXPECT_EQ(Judge(Board(9, Red7), 8, 5).Total(), 8 * (200 + 50));
    EXPECT_EQ(SpecialAwardOf(Judge(Board(9, Blue7), 8)), ALLBlue7);
    EXPECT_EQ(SpecialAwardOf(Judge(Board(9, Red7), 8)), ALLRed7);
}

TEST(Nova97Rules, AJackpotCountsFromItsBetLimit) {
    const Board sevens{Blue7, Red7, Red7, Red7, Blue7, Red7, Red7, Red7, Red7};
    EXPECT_EQ(SpecialAwardOf(Judge(sevens, 7)), 0);
    EXPECT_EQ(SpecialAwardOf(Judge(sevens, 8)), ALLAny7);
    // Six mixed lines at 50 and two of red sevens at 200 + 50; the award itself is the jackpot's amount alone.
    EXPECT_EQ(Judge(sevens, 8).Total(), 6 * 50 + 2 * 250);
    const Board fruit{Orange, Cherry, Orange, BlueBerry, Orange, Watermelon, Orange, Orange, Cherry};
    EXPECT_EQ(SpecialAwardOf(Judge(fruit, 1)), 0);
    EXPECT_EQ(SpecialAwardOf(Judge(fruit, 2)), ALLFruit);
}

}  // namespace
}  // namespace gh::nova97
