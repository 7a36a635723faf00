/*
 * Feeds hand-written record strings to ReadRecord and SpinGameBoard and checks the rows, boards,
 * notes and flags that come out. Read puts the same fifteen cells before each tail, so a test
 * spells out only the parts after them: line wins, spin game, jackpot and free game. One test
 * follows a spin game from its text to the drawn picture; the other varies the free part.
 */
#include "games/slots/TabbyRanger/History.h"

#include <gtest/gtest.h>

#include "games/slots/TabbyRanger/Manager.h"
#include "tests/support/CoreTest.h"

namespace gh::tabby_ranger {
namespace {

constexpr std::string_view kCells = "13,1,2,13,3,4,13,5,6,13,2,3,13,5,13";

// The tail begins at the line wins, so ";;;0_3_10" leaves three parts empty and fills the fifth.
// The bet is the line bet: 4 on 25 lines makes the total of 100.
HistoryRound Read(std::string_view rest) {
    return ReadRecord({.totalBet = 100, .result = fmt::format("{};{}", kCells, rest), .bet = "4"});
}

class TabbyRangerHistory : public CoreTest {};

// The spin game's board stands beside the round's cells on the one page, over the one table.
TEST_F(TabbyRangerHistory, ASpinGameHasARowAtItsOddsAndItsLastBoardBesideTheCells) {
    const std::string spinGame = "13,0,0,14,0,0,15,0,0,0,0,0,0,0,0,_1,0,0,5,0,0,20,0,0,0,0,0,0,0,0,_2500";
    // The comma after 96 makes a second, empty entry, which ReadRecord skips for want of its four
    // fields; the two rows are this line's and the spin game's.
    const HistoryRound round = Read(fmt::format("2_0_24_96,;{};;", spinGame));
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& spin = round.steps[0];
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].odds, "24");
    EXPECT_TRUE(spin.lines[0].label.IsEmpty()) << "the line's picture alone";
    EXPECT_FALSE(spin.lines[0].path.empty());
    EXPECT_EQ(Read("2_0_024_96,;;;").steps.at(0).lines.at(0).odds, "24") << "written as a whole number";
    EXPECT_EQ(spin.lines[1].odds, "25") << "2500 at a line bet of 4 on 25 lines";
    EXPECT_EQ(spin.lines[1].win, 2500);
    EXPECT_TRUE(spin.lines[1].label.IsEmpty()) << "the spin game's mark alone";
    EXPECT_FALSE(round.free);
    EXPECT_EQ(spin.lineHeight, 112);
    EXPECT_EQ(spin.tableLength, 2 * 112) << "room for the line entries alone, the empty last one too";

    const HistoryBoard board = SpinGameBoard({.result = fmt::format("{};;{};;", kCells, spinGame)});
    EXPECT_EQ(board.cells.at(6).sprite, "Symbol15");
    EXPECT_EQ(board.cells.at(6).text, "20");
    EXPECT_EQ(board.cells.at(1).sprite, "Symbol11_Blur") << "an empty cell: a wild spinning by";
    EXPECT_EQ(board.cells.at(0).textColor, LevelColor(1));
    EXPECT_EQ(board.cells.at(3).textColor, LevelColor(2));
    EXPECT_EQ(board.cells.at(6).textColor, LevelColor(3));

    ASSERT_TRUE(spin.picture);
    // The width of 600 splits into halves of 300, placed at -150 and 150.
    Node& area = AddNode(Scenes::Root(), "Area", {}, {600, 300});
    spin.picture(area);
    for (const char* half : {"RoundBoard", "SpinBoard"}) {
        // An ASSERT, since the next line goes through this pointer.
        ASSERT_NE(area.FindChild(half), nullptr) << half;
        EXPECT_NE(area.FindChild(half)->FindChild("Board"), nullptr) << half;
    }
    EXPECT_FALSE(Read(";;;").steps.at(0).picture) << "without a spin game the cells alone";
}

// Bought games have reels of their own colour; a free game's opening round, played 0, is left out.
TEST_F(TabbyRangerHistory, FreeRoundsShowTheirCountAndTheOpeningRoundIsLeftOut) {
    EXPECT_TRUE(Read(";;;0_3_10").free);
    EXPECT_EQ(Read(";;;0_3_10").note, "(3-10)");
    EXPECT_EQ(Read(";;;1_3_10").detailMarks.size(), 1u) << "bought, marked in the detail";
    EXPECT_TRUE(Read(";;;1_3_10").marks.empty());
    // The played count of 0 alone hides a round, bought or not.
    EXPECT_TRUE(Read(";;;1_0_10").hidden);
    EXPECT_FALSE(Read(";;;").hidden);
    EXPECT_FALSE(Read(";;;").free);
    EXPECT_FALSE(Read(";;;0_3_10").steps.at(0).board.freePlate) << "a free game's own background";
    EXPECT_TRUE(Read(";;;1_3_10").steps.at(0).board.freePlate) << "a bought game's";
    // Any bought value but 0 gives the plate, while the detail's mark needs exactly 1.
    EXPECT_TRUE(Read(";;;2_3_10").steps.at(0).board.freePlate);
    EXPECT_FALSE(Read(";;;0_3_0").free) << "no spins: the base game's";
    EXPECT_EQ(Read(";;;0_3_0").listNoteRise, 10) << "the small reels rise beside the count";
    EXPECT_EQ(Read(";;;").listNoteRise, 0);
}

}  // namespace
}  // namespace gh::tabby_ranger
