#include "games/slots/LinguineRosso/History.h"

#include "games/slots/LinguineRosso/Rules.h"

#include <gtest/gtest.h>

namespace gh::linguine_rosso {
namespace {

constexpr std::string_view kBoard = "1,1,1,4,5,6,7,8,9,10,11,2,3,4,5";

HistoryRow Row(std::string_view rest, double totalBet = 0.25) {
    return {.totalBet = totalBet, .result = fmt::format("{};{}", kBoard, rest), .bet = "0.01"};
}

HistoryRound Read(std::string_view rest) {
    return ReadRecord(Row(rest));
}

HistoryStep Feature(std::string_view rest) {
    return FeatureStep(Row(rest)).value();
}

std::string Values(int count, int value) {
    std::vector<int> values(count, 0);
    for (int cell = 0; cell < count; cell += 4) values[cell] = value;
    return fmt::format("{}", fmt::join(values, ","));
}

// Lines leave out an entry with an empty field; the feature's win is its odds times the total bet.
TEST(LinguineRossoHistory, LinesAndTheFeaturesWinAreRows) {
    const std::string rest = fmt::format("4_1_3_0.03,2__3_0.03;{}_12_1", Values(kCells, 4));
    const HistoryRound round = Read(rest);
    ASSERT_EQ(round.steps.size(), 1u) << "the round's cells and the feature's board share one page";
    const HistoryStep& spin = round.steps[0];
    ASSERT_EQ(spin.lines.size(), 2u) << "line 3 has no symbol field";
    EXPECT_FALSE(spin.untotalled);
    EXPECT_EQ(spin.lines[0].odds, "3");
    EXPECT_DOUBLE_EQ(*spin.lines[1].win, 12 * 0.25);
    EXPECT_EQ(spin.lines[1].odds, "12");
    EXPECT_EQ(spin.lines[1].icon, "Symbol9");
    EXPECT_TRUE(spin.lines[1].label.IsEmpty()) << "the feature's row has its icon and no label";
    EXPECT_FALSE(spin.lines[1].bet);
    EXPECT_TRUE(spin.picture);
    EXPECT_TRUE(round.thumbnail) << "the list's row shows the round's cells alone";
    EXPECT_TRUE(round.marks.empty());
    const HistoryStep feature = Feature(rest);
    EXPECT_EQ(feature.board.cells.size(), 15u);
    EXPECT_EQ(feature.board.cells[4].text, "4") << "the value as it stands";
    EXPECT_EQ(feature.board.cells[1].sprite, "PlateEmpty") << "a cell without a tomato is an empty plate";

    EXPECT_EQ(Read(";").steps.size(), 1u) << "a round without a feature";
    EXPECT_TRUE(Read(";").steps[0].lines.empty());
    EXPECT_FALSE(Read(";").steps[0].picture);
    EXPECT_FALSE(FeatureStep(Row(";")));
}

// The detail's list allows 112 for each line entry of the record, shown or not; the feature's row takes no share.
TEST(LinguineRossoHistory, TheListAllowsForEveryLineEntry) {
    const std::string feature = fmt::format("{}_12_1", Values(kCells, 4));
    EXPECT_EQ(Read(";" + feature).steps.at(0).tableLength, 0);
    EXPECT_EQ(Read("4_1_3_0.03,2__3_0.03;" + feature).steps.at(0).tableLength, 2 * 112);
    EXPECT_EQ(Read("4_1_3_0.03,;").steps.at(0).tableLength, 2 * 112) << "the empty entry after a last comma too";
}

// A figure that is no number, or a line that the game doesn't have, ends the lines there; those before it stay.
TEST(LinguineRossoHistory, ABadFigureEndsTheLines) {
    for (const std::string_view bad : {"2_1_x_0.03", "2_1_3_0.0x", "y_1_3_0.03", "25_1_3_0.03", "-1_1_3_0.03"}) {
        const HistoryRound round = Read(fmt::format("4_1_3_0.03,{},0_1_3_0.03;", bad));
        ASSERT_EQ(round.steps.size(), 1u);
        EXPECT_EQ(round.steps[0].lines.size(), 1u) << bad;
    }
    EXPECT_EQ(Read("4_1_3_0.03,24_1_3_0.03;").steps[0].lines.size(), 2u) << "the last of the 25 lines";
    EXPECT_TRUE(Feature(fmt::format(";{}_x2_1", Values(kCells, 3))).lines.empty()) << "odds that are no number";
}

// An entry that can't be read ends the page where it stands: the lines before it stay, and neither the feature's row
// nor the total follows. The feature's boards, drawn with the round's cells, still show.
TEST(LinguineRossoHistory, AnUnreadableEntryEndsThePageThere) {
    const std::string feature = fmt::format("{}_12_1", Values(kCells, 4));
    for (const std::string_view bad : {"0_1_3", "2_1_x_0.03", "25_1_3_0.03"}) {
        const HistoryStep spin = Read(fmt::format("4_1_3_0.03,{},0_1_3_0.03;{}", bad, feature)).steps.at(0);
        ASSERT_EQ(spin.lines.size(), 1u) << bad;
        EXPECT_EQ(spin.lines[0].odds, "3") << bad;
        EXPECT_TRUE(spin.untotalled) << bad;
        EXPECT_TRUE(spin.picture) << bad;
    }
    const HistoryStep badOdds = Read(fmt::format("4_1_3_0.03;{}_x2_1", Values(kCells, 4))).steps.at(0);
    EXPECT_EQ(badOdds.lines.size(), 1u);
    EXPECT_TRUE(badOdds.untotalled) << "feature odds that are no number";
    const HistoryStep readable = Read(fmt::format("4_1_3_0.03;{}", feature)).steps.at(0);
    EXPECT_EQ(readable.lines.size(), 2u);
    EXPECT_FALSE(readable.untotalled);
    EXPECT_FALSE(Read(";").steps[0].untotalled) << "an empty list of lines is no fault";
}

// The feature's boards are drawn only from 15 or 60 values, the four boards only with their count of open ones.
TEST(LinguineRossoHistory, OnlyFifteenOrSixtyValuesMakeTheFeaturesBoards) {
    EXPECT_TRUE(Feature(fmt::format(";{}_20_2", Values(kFourBoardCells, 3))).picture);
    const HistoryStep noCount = Feature(fmt::format(";{}_20", Values(kFourBoardCells, 3)));
    EXPECT_FALSE(noCount.picture);
    EXPECT_TRUE(noCount.board.cells.empty());
    const HistoryStep odd = Feature(fmt::format(";{}_20_1", Values(20, 3)));
    EXPECT_FALSE(odd.picture);
    EXPECT_TRUE(odd.board.cells.empty());
    EXPECT_TRUE(odd.title.IsEmpty()) << "nor their name";
    EXPECT_EQ(Feature(fmt::format(";{}_20_2", Values(kFourBoardCells, 3))).title, Tr("lgr.history.four_boards"));
    EXPECT_EQ(Feature(fmt::format(";{}_20", Values(kCells, 3))).title, Tr("lgr.history.respin"));
    ASSERT_EQ(odd.lines.size(), 1u) << "the feature's win is still a row";
    EXPECT_DOUBLE_EQ(*odd.lines[0].win, 20 * 0.25);
}

// Four boards without their count end the page as their name is written: no line, no feature row and no total follow,
// where the same record with its count has them all.
TEST(LinguineRossoHistory, FourBoardsWithoutTheirCountEndThePageAtTheirName) {
    const HistoryStep cut = Read(fmt::format("4_1_3_0.03;{}_20", Values(kFourBoardCells, 3))).steps.at(0);
    EXPECT_TRUE(cut.lines.empty());
    EXPECT_TRUE(cut.untotalled);
    EXPECT_TRUE(cut.picture) << "the round's cells and the feature's name";
    const HistoryStep whole = Read(fmt::format("4_1_3_0.03;{}_20_2", Values(kFourBoardCells, 3))).steps.at(0);
    EXPECT_EQ(whole.lines.size(), 2u);
    EXPECT_FALSE(whole.untotalled);
}

}  // namespace
}  // namespace gh::linguine_rosso
