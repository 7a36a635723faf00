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

// Put in order by exchanges, two lines on one number can come out the other way round: the left line 5 (won 5.1) ends
// behind the right one (won 5.2) once line 3 has been swapped to the front.
TEST(TwoWayHistory, ExchangesCanTurnTwoLinesOnOneNumberRound) {
    const auto wins = [](bool exchange) {
        const HistoryRow row{.result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;5_1_0_5.1;5_1_0_5.2,3_1_0_3;;", .bet = "0.5"};
        const HistoryRound round = ReadRecord(row, "X", exchange);
        std::vector<double> amounts;
        for (const HistoryLine& line : round.steps.at(0).lines) {
            amounts.push_back(line.win.value_or(0));
        }
        return amounts;
    };
    EXPECT_EQ(wins(true), (std::vector<double>{3, 5.2, 5.1}));
    EXPECT_EQ(wins(false), (std::vector<double>{3, 5.1, 5.2}));
}

// Where both sides are listed together a line short of a figure is left out and an empty entry passed over; a side
// alone, or a chain, keeps a blank row for it that adds nothing.
TEST(TwoWayHistory, ShortEntriesAreLeftOutWhenJoinedAndBlankOtherwise) {
    const auto wins = [](std::string_view entries) {
        const HistoryRow row{.result = fmt::format("1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;{}", entries), .bet = "0.5"};
        const auto record = ReadRecord(row, "×", true, false, true);
        std::vector<double> amounts;
        for (const HistoryLine& line : record.steps.at(0).lines) {
            amounts.push_back(line.win.value_or(-1));
        }
        return amounts;
    };
    EXPECT_EQ(wins("3_2_0_150,,4_2_0_40,2_5;1_5_1_75;;"), (std::vector<double>{75, 150, 40}));
    EXPECT_EQ(wins("3_2__150,1_5_0_75;;;"), (std::vector<double>{-1, 75}));
    EXPECT_EQ(wins(";;37__2.5,36_0_0.5;"), (std::vector<double>{-1, 0.5}));
    EXPECT_EQ(wins("3_2_0_150,,1_5_0_75;;;"), (std::vector<double>{150})) << "one side ends at an empty entry";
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
