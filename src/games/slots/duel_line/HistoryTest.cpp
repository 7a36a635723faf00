#include <gtest/gtest.h>

#include "games/slots/duel_line/DuelLine.h"
#include "games/slots/duel_line/Rules.h"

namespace gh::duel_line {
namespace {

// Reel 1's duel went to the enemy's value, reel 3's to the player's side's.
constexpr std::string_view kRecord =
    "1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5;"
    "3_15_20_2_4,7_13_5_1_0.5,;1_8_0;0,2,0,3,0,_0,4,0,5,0,_0,2,0,5,0,";

TEST(DuelLineHistory, EachDuelReelIsABarThatShowsItsMultiplierOnTheWinnersSide) {
    const HistoryRound round = ReadRecord({.totalBet = 5, .result = std::string(kRecord), .bet = "0.2"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& spin = round.steps[0];
    EXPECT_TRUE(spin.title.IsEmpty());
    const auto cell = [&spin](int reel, int row) { return spin.board.cells.at(kGrid.Cell(reel, row)); };
    EXPECT_EQ(cell(0, 2).sprite, "Symbol3");
    EXPECT_EQ(cell(0, 2).text, "");
    EXPECT_EQ(cell(1, 0).sprite, fmt::format("Symbol{}", static_cast<int>(Duel)));
    EXPECT_EQ(cell(1, 2).sprite, "DuelEnemy");
    EXPECT_EQ(cell(1, 2).text, "2*");
    EXPECT_EQ(cell(3, 2).sprite, "DuelPlayer");
    EXPECT_EQ(cell(3, 2).text, "5*");

    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].odds, "20 × 2*");
    EXPECT_EQ(spin.lines[1].odds, "5") << "a wild odds of 1 is not written";

    EXPECT_TRUE(round.free) << "the free game's plate from its first spin";
    EXPECT_EQ(round.note, "(8-0)");
}

}  // namespace
}  // namespace gh::duel_line
