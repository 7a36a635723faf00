#include <gtest/gtest.h>

#include "games/slots/GroovyGibbon/Manager.h"

namespace gh::groovy_gibbon {
namespace {

TEST(GroovyGibbonHistory, TheAwardShowsAThirdOfTheRoundsBet) {
    const HistoryStep spin = ReadRecord({.totalBet = 1.5, .result = "5,5,5,0,0,0;27_30"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 1u);
    EXPECT_EQ(spin.lines[0].bet, 0.5);
    EXPECT_EQ(spin.lines[0].odds, classic::PayText(Magnification(27)));
    EXPECT_EQ(spin.lines[0].win, 30);
}

}  // namespace
}  // namespace gh::groovy_gibbon
