#include <gtest/gtest.h>

#include "games/slots/RoadRush/Manager.h"
#include "tests/support/CoreTest.h"

namespace gh::road_rush {
namespace {

class RoadRushHistory : public CoreTest {};

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5";

// The lines from the left come first, then those from the right, as the record gives them; a chain is paid on the
// bet per line, like a line. The odds are the window's own, not the room's.
TEST_F(RoadRushHistory, LeftLinesComeBeforeRightOnesAndAChainShowsItsBet) {
    for (int number = 1; number <= 41; ++number) Room().MagnificationForm[number] = 1000 + number;
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{};5_1_0_1,;3_2_2_4,1_13_0_2,;39_2_6;;", kCells), .bet = "0.5"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> odds;
    for (const HistoryLine& line : lines) odds.push_back(line.odds);
    EXPECT_EQ(odds, (std::vector<std::string>{"3", "10", "2", "5"}));
    EXPECT_EQ(lines[3].bet, 0.5);
    EXPECT_EQ(lines[3].win, 6);
}

// A line row holds its picture, and the wild's badge with its factor when wilds took part; no arrow tells its end.
TEST_F(RoadRushHistory, ALineRowShowsNoArrowAndAWildOnlyWithItsFactor) {
    const HistoryRound round = ReadRecord({.result = fmt::format("{};5_1_0_1,;3_2_2_4,;;;", kCells), .bet = "0.5"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].badges.empty());
    EXPECT_EQ(lines[1].badges, (std::vector<std::string>{fmt::format("Symbol{}", Wild)}));
    EXPECT_NE(lines[1].label.Str().find("2"), std::string::npos) << lines[1].label.Str();
}

// The wilds' factor is written after its "X" beside the badge, on a line and on a chain alike, and nothing else with
// it: a line's picture stands without a caption.
TEST_F(RoadRushHistory, TheWildsFactorReadsXAndTheFactor) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{};3_2_2_4,5_1_0_1,;;39_3_6;;", kCells), .bet = "0.5"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].label.Str(), "X2");
    EXPECT_EQ(lines[0].path, RowsOf(kGrid, Lines().at(2)));
    EXPECT_TRUE(lines[1].label.IsEmpty()) << lines[1].label.Str();
    EXPECT_EQ(lines[2].label.Str(), "X3  X3");
    EXPECT_EQ(lines[2].badges, (std::vector<std::string>{fmt::format("Symbol{}", Wild)}));
}

// A line that lacks a figure keeps its place as a blank row, and the lines after it are read on.
TEST_F(RoadRushHistory, ALineMissingAFigureIsABlankRow) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{};_2_0_1,5_1_0_1,;3_2__4,;;;", kCells), .bet = "0.5"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    for (const int blank : {0, 2}) {
        EXPECT_TRUE(lines[blank].path.empty() && lines[blank].label.IsEmpty()) << blank;
        EXPECT_FALSE(lines[blank].win.has_value()) << blank;
    }
    EXPECT_EQ(lines[1].win, 1);
}

// The table's ends and the longest runs, where a mistyped row would show.
TEST_F(RoadRushHistory, EachPrizeShowsItsOddsFromTheWindowsTable) {
    const std::pair<int, std::string_view> cases[] = {{1, "3"},     {9, "200"}, {16, "300"},   {24, "1000"},
                                                      {32, "5000"}, {33, "2"},  {37, "10000"}, {41, "100"}};
    for (const auto& [award, odds] : cases) {
        const HistoryRound round = ReadRecord({.result = fmt::format("{};1_{}_0_1;;;", kCells, award), .bet = "1"});
        EXPECT_EQ(round.steps.at(0).lines.at(0).odds, odds) << "prize " << award;
    }
}

}  // namespace
}  // namespace gh::road_rush
