#include "games/slots/AnchorOdysseyPlus/History.h"

#include <gtest/gtest.h>

namespace gh::anchor_odyssey_plus {
namespace {

constexpr std::string_view kCells = "12,2,3,12,5,6,12,8,9,10,11,1,2,3,4";

TEST(AnchorOdysseyPlusHistory, AWatchGameAddsItsGridAndARowPerWatch) {
    const HistoryRound round =
        ReadRecord({.totalBet = 25,
                    .result = fmt::format("{};1_0_100_1,;1,1,2,;0.05,0.1,2.5,;3,0,1,_10,11,12,4,_1;2.65", kCells)});
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[0].lines.size(), 1u);
    const HistoryStep& grid = round.steps[1];
    ASSERT_EQ(grid.lines.size(), 3u);
    EXPECT_EQ(grid.lines[0].icon, "Symbol12");
    EXPECT_EQ(grid.lines[2].icon, "WatchKind2");
    EXPECT_EQ(grid.lines[2].win, 2.5);
    EXPECT_EQ(round.marks.size(), 1u) << "bought";
}

TEST(AnchorOdysseyPlusHistory, AKindOrACellTheGameDoesntKnowDrawsNothing) {
    const HistoryRound round =
        ReadRecord({.totalBet = 25, .result = fmt::format("{};;9,1,;5,5,;2,0,_10,99,_0;10", kCells)});
    ASSERT_EQ(round.steps.size(), 2u);
    EXPECT_EQ(round.steps[1].lines[0].icon, "") << "kind 9 has no picture";
    EXPECT_TRUE(round.marks.empty());
}

TEST(AnchorOdysseyPlusHistory, ARoundWithoutTheWatchGameIsOneBoard) {
    EXPECT_EQ(ReadRecord({.result = fmt::format("{};;1,;0.05,;;0", kCells)}).steps.size(), 1u);
}

}  // namespace
}  // namespace gh::anchor_odyssey_plus
