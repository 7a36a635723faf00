#include <gtest/gtest.h>

#include "games/slots/RoadRush/Manager.h"
#include "tests/support/CoreTest.h"

namespace gh::road_rush {
namespace {

class RoadRushHistory : public CoreTest {};

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5";

// The lines from the left come first, then those from the right, as the record gives them; a chain is paid on the
// bet per line, like a line.
TEST_F(RoadRushHistory, LeftLinesComeBeforeRightOnesAndAChainShowsItsBet) {
    for (int number = 1; number <= 41; ++number) Room().MagnificationForm[number] = number;
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{};5_1_0_1,;3_2_2_4,1_13_0_2,;39_2_6;;", kCells), .bet = "0.5"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> odds;
    for (const HistoryLine& line : lines) odds.push_back(line.odds);
    EXPECT_EQ(odds, (std::vector<std::string>{"1", "2", "13", "39"}));
    EXPECT_EQ(lines[3].bet, 0.5);
    EXPECT_EQ(lines[3].win, 6);
}

}  // namespace
}  // namespace gh::road_rush
