#include "games/slots/RetroDarling/History.h"

#include <gtest/gtest.h>

namespace gh::retro_darling {
namespace {

constexpr std::string_view kCells = "1,2,3,4,12,12,7,8,9,10,11,12,1,2,3,4,5,6,7,8";

// A free spin is noted by its place in the free game; a stamp's award is written on its cell, a 1 too, and a line
// that lips multiplied shows its factor.
TEST(RetroDarlingHistory, AFreeSpinShowsItsPlaceItsStampsAndItsFactors) {
    const std::string result =
        fmt::format("{0};{0};2_0_1000_3_30,7_0_5_1_0.05,;1_3_10;0,1,3,0,0,0,0,0,0,0,0,0", kCells);
    const HistoryRound round = ReadRecord({.totalBet = 2.5, .result = result, .bet = "0.01"});
    EXPECT_EQ(round.note, "3-10");
    EXPECT_TRUE(round.free);
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& spin = round.steps[0];
    EXPECT_EQ(spin.board.cells[4].text, "");
    EXPECT_EQ(spin.board.cells[5].text, "1*");
    EXPECT_EQ(spin.board.cells[6].text, "3*");
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].odds, "1,000");
    EXPECT_EQ(spin.lines[0].oddsTimes, "3×") << "the factor on the odds' badge";
    EXPECT_TRUE(spin.lines[0].oddsTimesUnder);
    EXPECT_TRUE(spin.lines[0].label.IsEmpty());
    EXPECT_TRUE(spin.lines[1].oddsTimes.empty());

    const HistoryRound plain = ReadRecord({.result = fmt::format("{};;;;", kCells)});
    EXPECT_EQ(plain.note, "");
    EXPECT_FALSE(plain.free);
}

// An entry without its line, its second field or its win leaves its line empty: shown, but adding nothing.
TEST(RetroDarlingHistory, AnEntryWithoutItsFieldsLeavesItsLineEmpty) {
    for (const std::string_view entry : {"_0_5_1_0.05", "2__5_1_0.05", "2_0_5_1_"}) {
        SCOPED_TRACE(entry);
        const HistoryRound round = ReadRecord({.result = fmt::format("{0};{0};{1},2_0_5_1_0.05;;", kCells, entry)});
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].blank);
        EXPECT_FALSE(lines[0].win);
        EXPECT_FALSE(lines[1].blank);
    }
}

}  // namespace
}  // namespace gh::retro_darling
