#include "games/slots/IngotStack/History.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/IngotStack/Rules.h"

namespace gh::ingot_stack {
namespace {

class IngotStackHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }
};

// The odds of a line row come from the game's own table, even when the room holds a full table of its own.
TEST_F(IngotStackHistory, ALinesOddsAreTheGamesOwnWhateverTheRoomsTable) {
    for (int key = 0; key < 90; ++key) Room().MagnificationForm[key] = 1;
    Room().MagnificationForm[63] = 4;   // three cherries
    Room().MagnificationForm[113] = 9;  // three mixed bars
    ASSERT_EQ(PaysInUse(Room().MagnificationForm).Pay(Cherry, 3), 4);

    const HistoryRound round = ReadRecord(
        {.result = "6,6,6,1,2,3,4,5,7;0,0,0,0,0,0,0,0,0;1_63_0_2_0,;;2,3,4,6,6,6,1,1,1;2_113_0_1_0,;;;", .bet = "1"});
    ASSERT_EQ(round.steps.size(), 2u);
    ASSERT_EQ(round.steps[0].lines.size(), 1u);
    EXPECT_EQ(round.steps[0].lines[0].odds, "2");
    ASSERT_EQ(round.steps[1].lines.size(), 1u);
    EXPECT_EQ(round.steps[1].lines[0].odds, "1") << "the respin's lines too";
}

// The list ends at its first empty entry; an entry with an empty field is a blank row, and the rows after it are read.
TEST_F(IngotStackHistory, AnEntryWithAnEmptyFieldIsABlankRow) {
    const HistoryRound round =
        ReadRecord({.result = "6,6,6,6,6,6,6,6,6;0,0,0,0,0,0,0,0,0;1_63_0_2_0,2_63_0__0,3_63_0_2_1,,4_63_0_2_0;;;;;;",
                    .bet = "1"});
    ASSERT_EQ(round.steps[0].lines.size(), 3u);
    EXPECT_EQ(round.steps[0].lines[0].win, 2);
    EXPECT_FALSE(round.steps[0].lines[1].win.has_value());
    EXPECT_TRUE(round.steps[0].lines[1].path.empty());
    EXPECT_EQ(round.steps[0].lines[2].badges.size(), 1u);
}

// A group of the gold board lights its lines on a grid of its nine cells: code 1 its middle row, 4 the diagonal from
// its top left.
TEST_F(IngotStackHistory, AGoldGroupLightsItsLinesOnItsNineCells) {
    std::string gold = "8";
    for (int cell = 1; cell < kGoldCells; ++cell) gold += ",8";
    const HistoryRound round =
        ReadRecord({.result = "6,6,6,1,2,3,4,5,7;0,0,0,0,0,0,0,0,0;;;;;;" + gold + ";2_1,4_300:", .bet = "1"});
    ASSERT_EQ(round.steps.size(), 2u);
    ASSERT_EQ(round.steps[1].lines.size(), 1u);
    const HistoryLine& group = round.steps[1].lines[0];
    EXPECT_EQ(group.label, Phrase("2  Frame"));
    EXPECT_EQ(group.pathRows, 3);
    EXPECT_EQ(group.path, (std::vector{1, 1, 1}));
    EXPECT_EQ(group.alsoPaths, (std::vector<std::vector<int>>{{0, 1, 2}}));
    EXPECT_EQ(group.win, 300);
}

}  // namespace
}  // namespace gh::ingot_stack
