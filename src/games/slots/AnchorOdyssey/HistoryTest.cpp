/*
 * Feeds hand-written record texts to ReadRecord and checks the rows that come back. Read puts the
 * same cells before each text, so a test spells out only the lines, scatters and free game, parted
 * by semicolons.
 */
#include "games/slots/AnchorOdyssey/History.h"

#include <gtest/gtest.h>

namespace gh::anchor_odyssey {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,1,2";

HistoryRound Read(std::string_view wins) {
    return ReadRecord({.result = fmt::format("{};{}", kCells, wins), .bet = "0.5"});
}

std::vector<std::string> LabelsOf(const HistoryRound& round) {
    std::vector<std::string> labels;
    for (const HistoryLine& line : round.steps.at(0).lines) labels.push_back(line.label.Str());
    return labels;
}

TEST(AnchorOdysseyHistory, AFreeSpinsLinesNoteTheFreeGameInPlaceOfTheirBet) {
    const HistoryRound free = Read("3_0_5_7.5_1,2_0_2_3_0;;8_3");
    const std::vector<HistoryLine>& lines = free.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].odds, "5\nFree × 3");
    EXPECT_FALSE(lines[0].bet);
    EXPECT_EQ(lines[0].badges.size(), 1u) << "the wild's mark";
    EXPECT_TRUE(lines[1].badges.empty());
    EXPECT_EQ(free.note, "(8-3)");
    EXPECT_TRUE(free.free);

    const HistoryRound won = Read("3_0_5_2.5_0;133_5_50;8_0");
    EXPECT_EQ(won.steps.at(0).lines.at(0).odds, "5") << "the spin that won the free game is no free spin";
    EXPECT_EQ(won.steps.at(0).lines.at(0).bet, 0.5);
    EXPECT_FALSE(won.free);
}

TEST(AnchorOdysseyHistory, OutsideAFreeGameOnlyTwoScattersHaveARow) {
    const HistoryRound two = Read(";132_2_20;");
    ASSERT_EQ(two.steps.at(0).lines.size(), 1u);
    EXPECT_EQ(two.steps.at(0).lines[0].odds, "2");
    EXPECT_EQ(LabelsOf(two), std::vector<std::string>{"X2"});

    EXPECT_TRUE(Read(";133_5_50;").steps.at(0).lines.empty());
    // Keys 133 and 134 stand for three and four scatters.
    EXPECT_EQ(LabelsOf(Read(";133_5_50,134_20_200;8_2")), (std::vector<std::string>{"X3", "X4"}))
        << "in a free game each entry has its row";
    EXPECT_EQ(LabelsOf(Read(";132_2_20;8_2")), std::vector<std::string>{"X2"})
        << "two scatters in a free game are counted once";
}

}  // namespace
}  // namespace gh::anchor_odyssey
