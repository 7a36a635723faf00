#include "games/slots/FrontierGulchMultiPath/History.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"
#include "games/history/HistoryPictures.h"
#include "tests/support/CoreTest.h"

namespace gh::frontier_gulch_multi_path {
namespace {

// Reels of heights 2, 3, 7, 2, 2, 2.
constexpr std::string_view kReels = "1,2_3,4,5_1,2,3,4,5,6,7_27,1_13,2_15,3";

class FrontierGulchMultiPathHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }
};

// A ways row gives its reels and its ways, a scatter's only its count and no bet; an award that won nothing has no
// row; the reels keep their own heights.
TEST_F(FrontierGulchMultiPathHistory, AwardsReadAsWaysAndScatterRows) {
    const HistoryRound round =
        ReadRecord({.totalBet = 5, .result = fmt::format("{};13_4_10_2,24_2_5_0,154_0_20_1.5;", kReels), .bet = "0.2"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& spin = round.steps[0];
    EXPECT_EQ(spin.board.heights, (std::vector{2, 3, 7, 2, 2, 2}));
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].icon, "Symbol1");
    EXPECT_EQ(spin.lines[0].label.Str(), "X3");
    EXPECT_EQ(spin.lines[0].count.Str(), "Num：4");
    EXPECT_TRUE(spin.lines[0].countUnder);
    EXPECT_FLOAT_EQ(spin.lines[0].iconScale, 0.7f);
    // The odds are written as the history's amounts are.
    EXPECT_EQ(spin.lines[0].odds, UserInterfaceInfo().HistoryConvertRatioForText(10));
    EXPECT_EQ(spin.lines[0].bet, 0.2);
    EXPECT_EQ(spin.lines[1].icon, "Symbol15");
    EXPECT_EQ(spin.lines[1].label.Str(), "X4");
    EXPECT_TRUE(spin.lines[1].count.IsEmpty());
    EXPECT_EQ(spin.lines[1].odds, UserInterfaceInfo().HistoryConvertRatioForText(20));
    EXPECT_FALSE(spin.lines[1].bet);
    ASSERT_TRUE(spin.total);
    EXPECT_EQ(spin.total->bet, 5);
    EXPECT_EQ(spin.total->win, 3.5);
    EXPECT_TRUE(spin.title.Str().empty());
    EXPECT_TRUE(round.note.empty());
    EXPECT_EQ(round.listNoteRise, 0) << "a main game's board stands in the middle of its row";
    // The table's rows are 112 high, and it scrolls over all three pieces, the one that won nothing too, and 336 more.
    EXPECT_FLOAT_EQ(spin.lineHeight, 112);
    EXPECT_FLOAT_EQ(spin.tableLength, 3 * 112 + 336);
    EXPECT_FLOAT_EQ(ReadRecord({.result = fmt::format("{};;", kReels)}).steps.at(0).tableLength, 336)
        << "a spin without awards has the room alone";
}

// A round of several spins has a page for each, titled by the free game's counts and a respin's number; only the first
// page's total gives a bet, a bought game's divided by its multiple, and a spin that won nothing has no total.
TEST_F(FrontierGulchMultiPathHistory, EachSpinOfARoundHasItsPageAndOnlyTheFirstTotalsABet) {
    Room().IndepGameBetMulti = 50;
    const std::string result = fmt::format("{0};13_4_10_2;2_10_3~{0};11_2_5_1~{0};", kReels);
    const HistoryRound round = ReadRecord({.totalBet = 250, .result = result, .bet = "0.2"});
    ASSERT_EQ(round.steps.size(), 3u);
    EXPECT_EQ(round.note, "(10-3)");
    EXPECT_EQ(round.listNoteRise, 10) << "the list raises a free game's board over its counts";
    EXPECT_EQ(round.listInset, 0) << "...at its full size";
    EXPECT_FALSE(round.free) << "its pictures tell a free game, not its plate";
    EXPECT_TRUE(round.marks.empty()) << "the list's row has no mark";
    EXPECT_EQ(round.detailMarks.size(), 1u);
    const std::array<std::string_view, 3> titles{"(10-3)", "(10-3) Respin 1", "(10-3) Respin 2"};
    for (int index = 0; index < 3; ++index) EXPECT_EQ(round.steps[index].title.Str(), titles[index]) << index;
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_EQ(round.steps[0].total->bet, 5);
    ASSERT_TRUE(round.steps[1].total);
    EXPECT_EQ(round.steps[1].total->bet, 0);
    EXPECT_EQ(round.steps[1].total->win, 1);
    EXPECT_FALSE(round.steps[2].total);

    const HistoryRound base = ReadRecord({.totalBet = 5, .result = fmt::format("{};;1_10_0", kReels)});
    EXPECT_EQ(base.note, "(10-0)");
    EXPECT_FALSE(base.free);
}

// Each cell is drawn at its reel's height; in a free game the plain symbols J to Purse, marked or not, take the free
// game's pictures, the figures, badges and scatter their own, unless the free game's last count is 0. No board changes
// its plate.
TEST_F(FrontierGulchMultiPathHistory, AFreeGameDrawsItsPlainSymbolsWithPicturesOfItsOwn) {
    struct Case {
        std::string_view free;
        std::string_view plainBack;  // of J, Q and ScatterPurse
    };
    for (const Case& c : {Case{"", "CellBack"}, Case{"1_10_3", "CellBackFree"}, Case{"2_10_3", "CellBackFree"},
                          Case{"1_10_0", "CellBack"}}) {
        SCOPED_TRACE(c.free);
        const HistoryRound round = ReadRecord({.totalBet = 5, .result = fmt::format("{};;{}", kReels, c.free)});
        EXPECT_FALSE(round.free);
        const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
        ASSERT_EQ(cells.size(), 18u);
        const auto expect = [&](int cell, std::string_view back, int height, std::string_view symbol) {
            EXPECT_EQ(cells[cell].sprite, fmt::format("{}{}", back, height)) << cell;
            EXPECT_EQ(cells[cell].overlay, symbol) << cell;
        };
        expect(0, c.plainBack, 2, "Symbol1");
        expect(3, c.plainBack, 3, "Symbol4");
        expect(11, c.plainBack, 7, "Symbol7");
        // The fourth reel: "27,1"; the fifth "13,2"; the sixth "15,3".
        expect(12, c.plainBack, 2, "Symbol27");
        expect(14, "CellBack", 2, "Symbol13");
        expect(16, "CellBack", 2, "Symbol15");
    }
    const HistoryRound cowboy = ReadRecord({.totalBet = 5, .result = "9,1_1,1_1,1_1,1_1,1_1,1;;1_10_3"});
    EXPECT_EQ(cowboy.steps.at(0).board.cells.at(0).sprite, "CellBack2") << "a figure has no free picture";
}

class FrontierGulchMultiPathHistoryBoard : public CoreTest {};

// Every reel spans the window's height, as in the game: the two cells of the first reel stand as far apart as the
// first and the last of the third reel's seven, each three and a half of the third's cells high.
TEST_F(FrontierGulchMultiPathHistoryBoard, EveryReelFillsTheWindowWhateverItsHeight) {
    const HistoryRound round = ReadRecord({.totalBet = 5, .result = fmt::format("{};;", kReels)});
    Node& area = AddNode(Scenes::Root(), "Area", {}, {400, 400});
    DrawHistoryBoard(area, round.steps.at(0).board);
    const std::vector<Node*> cells = area.Child("Board").Children();
    ASSERT_EQ(cells.size(), 18u);
    const auto y = [&cells](int cell) { return cells[cell]->position.y; };
    const float row = y(5) - y(6);  // the third reel's first cells, after the 2 + 3 of the first two
    EXPECT_NEAR(y(0) - y(1), 3.5f * row, 0.01f);
    EXPECT_NEAR(y(0), y(5) - 1.25f * row, 0.01f) << "the first reel's top cell is centred in its half of the window";
    EXPECT_NEAR(y(1), y(11) + 1.25f * row, 0.01f);
}

// The window keeps one shape whatever its tallest reel: six cells 64 wide and 204 high, 3 3/16 cells.
TEST_F(FrontierGulchMultiPathHistoryBoard, TheWindowKeepsItsShapeWhateverTheTallestReel) {
    for (const std::string_view reels : {std::string_view("1,2_3,4_5,6_7,1_2,3_4,5"), kReels}) {
        SCOPED_TRACE(reels);
        const HistoryRound round = ReadRecord({.totalBet = 5, .result = fmt::format("{};;", reels)});
        Node& area = AddNode(Scenes::Root(), "Area", {}, {1000, 1000});
        DrawHistoryBoard(area, round.steps.at(0).board);
        const std::vector<Node*> cells = area.Child("Board").Children();
        // The first reel's two cells are each half the window high; the second reel's first stands a cell across.
        const float across = cells.at(2)->position.x - cells.at(0)->position.x;
        EXPECT_NEAR(2 * (cells[0]->position.y - cells[1]->position.y) / across, 204.0f / 64.0f, 0.01f);
        area.Destroy();
    }
}

}  // namespace
}  // namespace gh::frontier_gulch_multi_path
