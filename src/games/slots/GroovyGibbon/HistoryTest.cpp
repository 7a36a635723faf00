#include <gtest/gtest.h>

#include "games/slots/GroovyGibbon/Manager.h"

namespace gh::groovy_gibbon {
namespace {

TEST(GroovyGibbonHistory, TheAwardShowsAThirdOfTheRoundsBetAndItsOddsInFiguresAlone) {
    const HistoryStep spin = ReadRecord({.totalBet = 1.5, .result = "8,8,8,0,0,0;27_30"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 1u);
    EXPECT_EQ(spin.lines[0].bet, 0.5);
    EXPECT_EQ(spin.lines[0].odds, "2500");
    EXPECT_EQ(spin.lines[0].win, 30);
    for (const HistoryCell& cell : spin.board.cells) EXPECT_EQ(cell.overlay, "");
}

// The award's line shows its kind's picture and no name: any three bars its own picture, the others their symbol, at
// every level.
TEST(GroovyGibbonHistory, TheAwardLineShowsItsKindsPictureAlone) {
    struct Case {
        const char* result;
        const char* icon;
    };
    for (const Case& each :
         {Case{"1,2,3,0,0,0;1_10", "AnyBar"}, Case{"3,3,3,0,0,0;13_10", "Symbol3"}, Case{"6,6,6,0,0,0;7_10", "Symbol6"},
          Case{"8,8,8,0,0,0;27_10", "Symbol8"}, Case{"3,1,2,0,0,0;19_10", "AnyBar"}}) {
        const HistoryStep spin = ReadRecord({.totalBet = 1.5, .result = each.result}).steps.at(0);
        ASSERT_EQ(spin.lines.size(), 1u) << each.result;
        EXPECT_EQ(spin.lines[0].icon, each.icon) << each.result;
        EXPECT_TRUE(spin.lines[0].label.IsEmpty()) << each.result;
    }
}

// Each reel is its second stop over its line symbol. A reel in its second position shows that symbol and the sign on
// its line; a cell of 0 shows nothing.
TEST(GroovyGibbonHistory, AReelInItsSecondPositionCarriesTheSign) {
    const HistoryBoard board = ReadRecord({.result = "6,0,6,0,5,0;"}).steps.at(0).board;
    ASSERT_EQ(board.cells.size(), 6u);
    EXPECT_EQ(board.cells[0].sprite, "");
    EXPECT_EQ(board.cells[1].sprite, "Symbol6");
    EXPECT_EQ(board.cells[2].sprite, "Symbol5");
    EXPECT_EQ(board.cells[3].sprite, "") << "a line cell of 0";
    EXPECT_EQ(board.cells[3].overlay, "OffLineSign") << "the middle reel's sign";
    EXPECT_EQ(board.cells[1].overlay, "");
    EXPECT_EQ(board.cells[5].overlay, "");
}

// The detail's rows stand 112 apart, and its table allows one for each field of the award: two for "key_win", won or
// not, and none without an award.
TEST(GroovyGibbonHistory, TheDetailAllowsARowOf112ForEachFieldOfTheAward) {
    struct Case {
        const char* result;
        float length;
    };
    for (const Case& each : {Case{"8,8,8,0,0,0;27_30", 224}, Case{"8,8,8,0,0,0;27_0", 224}, Case{"6,0,6,0,5,0;", 0}}) {
        const HistoryStep spin = ReadRecord({.totalBet = 1.5, .result = each.result}).steps.at(0);
        EXPECT_EQ(spin.lineHeight, 112) << each.result;
        EXPECT_EQ(spin.tableLength, each.length) << each.result;
    }
}

}  // namespace
}  // namespace gh::groovy_gibbon
