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
}

}  // namespace
}  // namespace gh::mighty8
