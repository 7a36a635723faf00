#include <gtest/gtest.h>

#include "games/slots/Mighty8/Manager.h"

namespace gh::mighty8 {
namespace {

// An award's odds are the game's pay for it, written as the whole number it is; its bet is the share of the recorded
// total bet that the awards over the board multiply.
TEST(Mighty8History, AnAwardWritesItsPayWholeOverAnEighthOfTheRecordedBet) {
    const HistoryStep spin =
        ReadRecord({.totalBet = 4, .result = "1,1,1,1,1,1,1,1,2;;18_2000_1000,14_4_2,110_100_50"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 3u);
    EXPECT_EQ(spin.lines[0].odds, "2000") << "eight cherries";
    EXPECT_EQ(spin.lines[1].odds, "4");
    EXPECT_EQ(spin.lines[2].odds, "100") << "nine different";
    for (const HistoryLine& line : spin.lines) {
        EXPECT_EQ(line.bet, 0.5);
    }
    EXPECT_EQ(spin.lines[0].win, 1000);
    EXPECT_EQ(spin.lines[2].icon, "AwardNineDifferent") << "nine different is drawn as its picture alone";
    EXPECT_TRUE(spin.lines[2].label.IsEmpty());
    EXPECT_EQ(spin.lines[1].icon, "Symbol1");
}

// A record of no total bet writes "-" for an award's bet, not a bet of 0.
TEST(Mighty8History, AnAwardOfARecordWithoutABetLeavesItsBetUnwritten) {
    const HistoryStep spin = ReadRecord({.totalBet = 0, .result = "1,1,1,1,1,1,1,1,2;;14_4_2"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 1u);
    EXPECT_FALSE(spin.lines[0].bet.has_value());
}

// A line's picture is drawn at 0.85 of its room and 3.5 lower; an award's at its full size, in its place.
TEST(Mighty8History, ALinesPictureIsDrawnSmallerAndLower) {
    const HistoryStep spin =
        ReadRecord({.totalBet = 4, .result = "1,1,1,1,1,1,1,1,2;2_0_5_2;14_4_2", .bet = "1"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_FLOAT_EQ(spin.lines[0].iconScale, 0.85f);
    EXPECT_FLOAT_EQ(spin.lines[0].iconShift.y, -3.5f);
    EXPECT_FLOAT_EQ(spin.lines[1].iconScale, 1);
    EXPECT_FLOAT_EQ(spin.lines[1].iconShift.y, 0);
}

}  // namespace
}  // namespace gh::mighty8
