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
    ASSERT_EQ(round.steps.size(), 3u);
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
    EXPECT_EQ(round.steps[0].lines[2].iconFrame, "WildLineFrame") << "a wild took part";
    EXPECT_TRUE(round.steps[0].lines[2].badges.empty());
    EXPECT_TRUE(round.steps[0].lines[0].iconFrame.empty());
    EXPECT_EQ(round.steps[0].lines[0].path, (std::vector{1, 1, 1})) << "line 1 runs along the middle row";
    EXPECT_EQ(round.steps[0].lines[0].label, Phrase()) << "nothing is written beside its picture";
}

// A group of the gold board lights its lines on a grid of its nine cells: code 1 its middle row, 4 the diagonal from
// its top left.
TEST_F(IngotStackHistory, AGoldGroupLightsItsLinesOnItsNineCells) {
    std::string gold = "8";
    for (int cell = 1; cell < kGoldCells; ++cell) gold += ",8";
    const HistoryRound round =
        ReadRecord({.result = "6,6,6,1,2,3,4,5,7;0,0,0,0,0,0,0,0,0;;;;;;" + gold + ";2_1,4_300:", .bet = "1"});
    ASSERT_EQ(round.steps.size(), 3u);
    ASSERT_EQ(round.steps[2].lines.size(), 1u);
    const HistoryLine& group = round.steps[2].lines[0];
    EXPECT_EQ(group.label, Phrase("2  Frame"));
    EXPECT_EQ(group.pathRows, 3);
    EXPECT_EQ(group.path, (std::vector{1, 1, 1}));
    EXPECT_EQ(group.alsoPaths, (std::vector<std::vector<int>>{{0, 1, 2}}));
    EXPECT_EQ(group.win, 300);
    EXPECT_EQ(group.pathPictures, (std::array<std::string, 2>{"Symbol8", "Symbol0"}))
        << "the ingot on the group's lines, the empty cell elsewhere";
    EXPECT_TRUE(group.icon.empty());
}

// The diagonals of a group cover cells 0, 4 and 8 of its nine; a group with no code is a grid of empty cells.
TEST_F(IngotStackHistory, AGoldGroupsPatternIsAGridOfItsNineCells) {
    std::string gold = "8";
    for (int cell = 1; cell < kGoldCells; ++cell) gold += ",8";
    const HistoryRound round =
        ReadRecord({.result = "6,6,6,1,2,3,4,5,7;0,0,0,0,0,0,0,0,0;;;;;;" + gold + ";2_4_300:3__50:", .bet = "1"});
    ASSERT_EQ(round.steps.at(2).lines.size(), 2u);
    EXPECT_EQ(round.steps[2].lines[0].path, (std::vector{0, 1, 2}));
    EXPECT_EQ(round.steps[2].lines[0].label, Phrase("2  Frame"));
    const HistoryLine& bare = round.steps[2].lines[1];
    EXPECT_EQ(bare.path, (std::vector{-1, -1, -1}));
    EXPECT_TRUE(bare.alsoPaths.empty());
    EXPECT_FALSE(bare.pathPictures[0].empty());
}

// A respin's ingot award shows the picture of its code, 91 the first and 99 the last, with nothing written beside it.
TEST_F(IngotStackHistory, ARespinsIngotAwardShowsThePictureOfItsCode) {
    for (const auto& [code, picture] :
         {std::pair{91, "IngotStack9Award0"}, {93, "IngotStack9Award2"}, {99, "IngotStack9Award8"}}) {
        const HistoryRound round = ReadRecord({.result = fmt::format("6,6,6,1,2,3,4,5,7;0,0,0,0,0,0,0,0,0;;;8,8,8,1,"
                                                                     "2,3,4,5,7;;{}_40;;",
                                                                     code),
                                               .bet = "1"});
        ASSERT_EQ(round.steps.at(1).lines.size(), 1u) << code;
        const HistoryLine& award = round.steps[1].lines[0];
        EXPECT_EQ(award.icon, picture);
        EXPECT_EQ(award.label, Phrase());
        EXPECT_EQ(award.odds, "-");
        EXPECT_FALSE(award.bet.has_value());
        EXPECT_EQ(award.win, 40);
    }
}

// A record without the spin's board is still read: its lines and its other boards show, with no board for the spin.
TEST_F(IngotStackHistory, ARecordWithoutTheSpinsBoardShowsItsOtherBoards) {
    const HistoryRound round = ReadRecord({.result = ";;;5_100;8,8,8,1,2,3,4,5,7;;91_40;;", .bet = "1"});
    ASSERT_EQ(round.steps.size(), 3u);
    EXPECT_TRUE(round.steps[0].board.cells.empty());
    ASSERT_EQ(round.steps[0].lines.size(), 1u) << "the roulette's award";
    EXPECT_EQ(round.steps[0].lines[0].odds, "5");
    EXPECT_EQ(round.steps[0].lines[0].win, 100);
    EXPECT_EQ(round.steps[0].lines[0].label, Phrase());
    EXPECT_TRUE(round.thumbnail) << "the list's row draws no board";
    EXPECT_EQ(round.steps[1].board.cells.size(), 9u);
    EXPECT_TRUE(round.steps[2].board.cells.empty()) << "the gold board was not used";
    EXPECT_TRUE(round.steps[2].lines.empty());
}

// Each table's total row gives the bet as the list writes it, read back as a plain number: at a history rate of 10, a
// bet of 125 is 12.5, in the spin's table and the gold board's alike. A table that won nothing has none.
TEST_F(IngotStackHistory, EachTotalRowGivesTheListsBetReadBack) {
    UserInterfaceInfo().History_MoneyRate = 10;
    std::string gold = "8";
    for (int cell = 1; cell < kGoldCells; ++cell) gold += ",8";
    const HistoryRound round = ReadRecord({.totalBet = 125,
                                           .result = "6,6,6,1,2,3,4,5,7;0,0,0,0,0,0,0,0,0;1_63_0_2_0,;;8,8,8,1,2,3,4,5,"
                                                     "7;;;" +
                                                     gold + ";2_1_300:",
                                           .bet = "5"});
    ASSERT_EQ(round.steps.size(), 3u);
    for (const int index : {0, 2}) {
        const HistoryStep& step = round.steps[index];
        ASSERT_TRUE(step.total.has_value()) << index;
        EXPECT_DOUBLE_EQ(step.total->bet, 12.5) << index;
        EXPECT_TRUE(step.total->plainBet) << index;
    }
    EXPECT_EQ(round.steps[0].total->win, 2);
    EXPECT_EQ(round.steps[2].total->win, 300);
    EXPECT_FALSE(round.steps[1].total.has_value()) << "the respin won nothing";
}

}  // namespace
}  // namespace gh::ingot_stack
