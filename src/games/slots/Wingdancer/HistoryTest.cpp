#include <gtest/gtest.h>

#include "games/slots/Wingdancer/Manager.h"

namespace gh::wingdancer {
namespace {

HistoryRound Read(std::string_view seriesWon, std::string_view series) {
    return ReadRecord({.result = fmt::format("1,2,3,4,5,6,7,8,9;;;;;{};{}", seriesWon, series)});
}

TEST(WingdancerHistory, ASeriesRoundCountsFromOneAndShowsItsMultiplierUnlessItWinsTheNext) {
    const HistoryRound round = Read("", "3_1_3");
    EXPECT_EQ(round.note, "( 4 - 2 )");
    EXPECT_EQ(round.listNote, "4-2");
    ASSERT_EQ(round.marks.size(), 1u);
    EXPECT_EQ(round.marks[0].Str(), "X 3");
    EXPECT_TRUE(round.free);

    const HistoryRound winning = Read("142_0", "3_1_3");
    EXPECT_TRUE(winning.marks.empty());
    EXPECT_EQ(winning.steps.at(0).lines.size(), 1u);
    EXPECT_TRUE(winning.steps.at(0).picture) << "the series' picture in place of the cells";
    EXPECT_FALSE(round.steps.at(0).picture);
    EXPECT_TRUE(Read("", "").note.empty());
}

}  // namespace
}  // namespace gh::wingdancer
