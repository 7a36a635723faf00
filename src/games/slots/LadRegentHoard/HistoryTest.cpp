#include "games/slots/LadRegentHoard/History.h"

#include <gtest/gtest.h>

namespace gh::lad_regent_hoard {
namespace {

// A line's wild badges, from its counts of the plain pharaoh and the ×2, ×3 and ×4 ones; a mix outside the known
// pairs shows none.
TEST(LadRegentHoardHistory, ALineShowsAtMostTwoWildBadges) {
    struct Case {
        const char* counts;
        std::vector<std::string> badges;
    };
    const std::string x2 = "Times13", x3 = "Times14", x4 = "Times15";
    for (const Case& c : {
             Case{"0_0_0_0", {}},
             Case{"3_0_0_0", {x2}},
             Case{"1_1_0_0", {x2}},
             Case{"0_1_0_0", {x2}},
             Case{"0_2_0_0", {x2, x2}},
             Case{"0_0_1_0", {x3}},
             Case{"0_0_0_1", {x4}},
             Case{"0_1_1_0", {x2, x3}},
             Case{"0_1_0_1", {x2, x4}},
             Case{"0_0_1_1", {x3, x4}},
             Case{"0_0_2_0", {x3, x3}},
             Case{"0_0_0_2", {x4, x4}},
             Case{"1_0_1_0", {}},
             Case{"0_1_2_0", {}},
             Case{"0_1_1_1", {}},
         }) {
        SCOPED_TRACE(c.counts);
        const HistoryRound round = ReadRecord(
            {.totalBet = 20, .result = fmt::format("1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;1_0_20_5_{},;;", c.counts)});
        ASSERT_EQ(round.steps.size(), 1u);
        ASSERT_FALSE(round.steps[0].lines.empty());
        EXPECT_EQ(round.steps[0].lines[0].badges, c.badges);
    }
}

// A free game's "(a-b)" goes under the list's board, which rises by 10 to make room; a round outside one stays put.
TEST(LadRegentHoardHistory, AFreeGamesNoteLiftsTheBoard) {
    const std::string cells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;;;";
    const HistoryRound free = ReadRecord({.totalBet = 20, .result = cells + "15_3"});
    EXPECT_EQ(free.note, "(15-3)");
    EXPECT_TRUE(free.listNoteUnder);
    EXPECT_EQ(free.listInset, 10);
    const HistoryRound plain = ReadRecord({.totalBet = 20, .result = cells});
    EXPECT_TRUE(plain.note.empty());
    EXPECT_FALSE(plain.listNoteUnder);
    EXPECT_EQ(plain.listInset, 0);
}

}  // namespace
}  // namespace gh::lad_regent_hoard
