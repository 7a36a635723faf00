#include "games/slots/PrizeGrizzly/History.h"

#include <gtest/gtest.h>

namespace gh::prize_grizzly {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5";

// A free spin's row writes "15-3" and keeps the list's colour; its detail has the brackets and the free board, and
// every win tripled.
TEST(PrizeGrizzlyHistory, AFreeSpinIsNotedWithoutBracketsInTheListAndTripledInTheDetail) {
    const HistoryRound free =
        ReadRecord({.totalBet = 25, .result = fmt::format("{};1_15_10_10,;35_5_125,;15_3;30", kCells)});
    EXPECT_EQ(free.listNote, "15-3");
    EXPECT_EQ(free.note, "(15-3)");
    EXPECT_FALSE(free.free);
    ASSERT_EQ(free.steps.size(), 1u);
    EXPECT_EQ(free.steps[0].free, true);
    ASSERT_EQ(free.steps[0].lines.size(), 3u);
    for (const HistoryLine& line : free.steps[0].lines) {
        EXPECT_NE(line.odds.find("Free × 3"), std::string::npos) << line.odds;
    }

    const HistoryRound paid = ReadRecord({.totalBet = 25, .result = fmt::format("{};1_15_10_10,;;;", kCells)});
    EXPECT_EQ(paid.listNote, "");
    EXPECT_EQ(paid.note, "");
    EXPECT_EQ(paid.steps[0].free, false);
    ASSERT_EQ(paid.steps[0].lines.size(), 1u);
    EXPECT_EQ(paid.steps[0].lines[0].odds, "10");
}

}  // namespace
}  // namespace gh::prize_grizzly
