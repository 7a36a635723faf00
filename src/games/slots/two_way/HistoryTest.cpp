#include <gtest/gtest.h>

#include "games/slots/two_way/TwoWayGame.h"

namespace gh::two_way {
namespace {

HistoryStep Read(std::string_view wins, std::string_view countMark = "X") {
    const HistoryRow row{.result = fmt::format("1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;{}", wins), .bet = "0.5"};
    return ReadRecord(row, countMark).steps.at(0);
}

// Each line wins as much as its number, so that the order shows in the wins.
std::vector<double> WinsOf(std::string_view wins) {
    std::vector<double> amounts;
    for (const HistoryLine& line : Read(wins).lines) amounts.push_back(line.win.value_or(0));
    return amounts;
}

TEST(TwoWayHistory, ListsTheLinesOfBothSidesByNumberAndThoseOfOneSideAsRecorded) {
    EXPECT_EQ(WinsOf("7_1_0_7,3_1_0_3;;;"), (std::vector<double>{7, 3}));
    EXPECT_EQ(WinsOf(";7_1_0_7,3_1_0_3;;"), (std::vector<double>{7, 3}));
    EXPECT_EQ(WinsOf("7_1_0_7;12_1_1_12,3_1_0_3;;"), (std::vector<double>{3, 7, 12}));
}

TEST(TwoWayHistory, AScatterPrizeShowsItsCountAfterTheGamesMark) {
    const HistoryStep corsair = Read(";;37_0_2.5;39_1_50");
    ASSERT_EQ(corsair.lines.size(), 2u);
    EXPECT_EQ(corsair.lines[0].label.Str(), "X3");
    EXPECT_EQ(corsair.lines[0].odds, "5");
    EXPECT_EQ(corsair.lines[1].label.Str(), "X5");
    EXPECT_EQ(Read(";;36_0_0.5;", "×").lines.at(0).label.Str(), "×2");
}

}  // namespace
}  // namespace gh::two_way
