#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/slots/MaltPavilion/Manager.h"
#include "tests/support/WidgetTest.h"

namespace gh::malt_pavilion {
namespace {

class MaltPavilionHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }
};

constexpr const char* kBoardCells = "13,13,13,13,13,5,1,2,3,4,5,6,7,8,9";

// The list ends at its first empty entry and a scatter text shows nothing outside the free game; a reel whose last
// cell is a Wild Prost is drawn under the cover, and one whose last cell is not, as it stands.
TEST_F(MaltPavilionHistory, ABaseRoundListsItsLinesAndCoversItsWildProstReels) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{};3_5_15_1.5,17_2_20_2,,4_1_5_1;41_5;", kBoardCells), .bet = "0.5"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& step = round.steps[0];
    ASSERT_EQ(step.lines.size(), 2u);
    EXPECT_TRUE(step.lines[0].label.IsEmpty());
    EXPECT_EQ(step.lines[0].odds, "15");
    EXPECT_EQ(step.lines[0].bet, 0.5);
    EXPECT_EQ(step.lines[1].odds, "20");
    EXPECT_EQ(step.lines[1].win, 2);
    EXPECT_EQ(step.lines[1].path, RowsOf(kGrid, kLines.at(16)));
    EXPECT_EQ(step.board.cells[0].sprite, "Symbol20");
    EXPECT_EQ(step.board.cells[0].span, 3);
    EXPECT_TRUE(step.board.cells[1].sprite.empty());
    EXPECT_EQ(step.board.cells[3].sprite, "Symbol13") << "the second reel ends on a 5";
    EXPECT_TRUE(round.note.empty());
    EXPECT_TRUE(round.listIcon.empty());
    EXPECT_FALSE(round.free);

    const HistoryRound bare = ReadRecord({.result = ";3_5_15_1.5;;", .bet = "0.5"});
    EXPECT_TRUE(bare.steps.at(0).board.heights.empty()) << "a record without its cells draws no board";
    EXPECT_EQ(bare.steps.at(0).lines.size(), 1u);
}

// A free round's boards are drawn together; its lines follow board by board, each with the board's letter, and its
// scatters after them. An entry without its win is an empty row that adds nothing.
TEST_F(MaltPavilionHistory, AFreeRoundListsEveryBoardsLinesByLetterAndThenItsScatters) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{}#{};3_5_15_1.5,#17_2_20_2,3_5_15_,;14_4;2_10_2", kBoardCells, kBoardCells),
                    .bet = "0.5"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& step = round.steps[0];
    EXPECT_TRUE(step.picture);
    EXPECT_TRUE(step.board.heights.empty());
    ASSERT_EQ(step.lines.size(), 4u);
    EXPECT_EQ(step.lines[0].label, Phrase("A"));
    EXPECT_EQ(step.lines[1].label, Phrase("B"));
    EXPECT_FALSE(step.lines[2].win.has_value());
    EXPECT_TRUE(step.lines[2].path.empty());
    EXPECT_EQ(step.lines[3].label, Tr("history.scatter"));
    EXPECT_EQ(step.lines[3].win, 4);
    EXPECT_FALSE(step.lines[3].bet.has_value());
    EXPECT_EQ(round.note, "2-10");
    EXPECT_EQ(round.listIcon, "Icon_Right");
    EXPECT_TRUE(round.free);
}

// A free-game record whose second field is "0" is drawn on the base reels, keeps its title for the list alone, and
// still lists its lines by board.
TEST_F(MaltPavilionHistory, AFreeRecordOfTotalZeroIsDrawnOnTheBaseReels) {
    const HistoryRound round = ReadRecord({.result = fmt::format("{};3_5_15_1.5,;;1_0_1", kBoardCells), .bet = "0.5"});
    const HistoryStep& step = round.steps.at(0);
    EXPECT_FALSE(step.picture);
    EXPECT_EQ(step.board.cells.size(), 15u);
    ASSERT_EQ(step.lines.size(), 1u);
    EXPECT_EQ(step.lines[0].label, Phrase("A"));
    EXPECT_TRUE(round.note.empty());
    EXPECT_EQ(round.listNote, "1-0");
    EXPECT_EQ(round.listIcon, "Icon_Right");
    EXPECT_FALSE(round.free);
}

// A line number outside the thirty is an empty row that adds nothing, as an entry without its line is.
TEST_F(MaltPavilionHistory, ALineNumberOutsideTheThirtyIsAnEmptyRow) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{};31_5_15_1.5,0_5_15_1,3_5_15_1.5;;", kBoardCells), .bet = "0.5"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    for (const HistoryLine& line : {lines[0], lines[1]}) {
        EXPECT_FALSE(line.win.has_value());
        EXPECT_TRUE(line.path.empty());
    }
    EXPECT_EQ(lines[2].win, 1.5);
}

class MaltPavilionHistoryList : public WidgetTest {
protected:
    void TearDown() override { DropSharedState(); }

    // The names of what a painter puts into a row's result cell.
    std::vector<std::string> Painted(const HistoryPainter& paint) {
        Node& area = AddNode(screen, "Area", {}, {300, 100});
        paint(area);
        std::vector<std::string> names;
        for (const auto& child : area.Children()) names.push_back(child->name);
        area.Destroy();
        return names;
    }
};

// The list draws a free-game record on the base reels when its free game names no round played, however many rounds
// it gives; the detail keeps the free game's boards. A free round that names its rounds is drawn as its boards.
TEST_F(MaltPavilionHistoryList, AFreeRecordWithoutItsPlayedRoundIsListedOnTheBaseReels) {
    const HistoryRound unplayed =
        ReadRecord({.result = fmt::format("{}#{};3_5_15_1.5,;;_10_4", kBoardCells, kBoardCells), .bet = "0.5"});
    ASSERT_TRUE(unplayed.thumbnail);
    EXPECT_EQ(Painted(unplayed.thumbnail), std::vector<std::string>{"Board"});
    EXPECT_EQ(Painted(unplayed.steps.at(0).picture),
              (std::vector<std::string>{"Board0", "Board1", "Board2", "Board3"}));
    EXPECT_TRUE(unplayed.listNote.empty() && unplayed.note.empty()) << "nor has it a title";
    EXPECT_TRUE(unplayed.listIcon.empty());

    const HistoryRound played =
        ReadRecord({.result = fmt::format("{}#{};3_5_15_1.5,;;2_10_2", kBoardCells, kBoardCells), .bet = "0.5"});
    EXPECT_FALSE(played.thumbnail);
}

}  // namespace
}  // namespace gh::malt_pavilion
