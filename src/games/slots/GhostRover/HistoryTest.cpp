#include <gtest/gtest.h>

#include "base/Shared.h"
#include "games/slots/GhostRover/History.h"

namespace gh::ghost_rover {
namespace {

class GhostRoverHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }
};

constexpr const char* kCells = "8,8,1,8,10,2,14,3,4,5,6,7,9,12,15";

// Its ways say their reels and ways in the game's own words, the odds as short as they go; an entry with a 0 in it is
// left out. A free spin's note is "(total-played)".
TEST_F(GhostRoverHistory, AFreeSpinsWaysReadTheirReelsAndWays) {
    const HistoryRound round =
        ReadRecord({.result = fmt::format("{}!83_1.10_4_4.4,13_0.2_0_0,,93_1.7_1_1.7!3_2_8", kCells), .bet = "1"});
    ASSERT_EQ(round.steps.size(), 1u);
    const std::vector<HistoryLine>& lines = round.steps[0].lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].label, "X3   Number:4");
    EXPECT_EQ(lines[0].odds, "1.1");
    EXPECT_EQ(lines[0].icon, "Symbol8");
    EXPECT_EQ(lines[0].bet, 1);
    EXPECT_EQ(lines[0].win, 4.4);
    EXPECT_EQ(round.note, "(8-2)");
    EXPECT_TRUE(round.marks.empty());
}

}  // namespace
}  // namespace gh::ghost_rover
