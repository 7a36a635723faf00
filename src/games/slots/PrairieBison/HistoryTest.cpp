#include "games/slots/PrairieBison/History.h"

#include <gtest/gtest.h>

namespace gh::prairie_bison {
namespace {

constexpr std::string_view kCells = "12,12,12,12,12,12,12,12,1,2,3,4,1,2,3,4,5,6,7,8";

HistoryRound Read(std::string_view rest, double totalBet = 0.4) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest)});
}

TEST(PrairieBisonHistory, ARespinRoundShowsItsMultiplierAndATotalWithoutABet) {
    const HistoryRound round = Read("1_3_30_0.9_3,2_3_30_0.9_3,;2_1_12_1;;");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].odds, "30");
    ASSERT_TRUE(spin.total);
    EXPECT_EQ(spin.total->bet, 0);
    EXPECT_DOUBLE_EQ(spin.total->win, 1.8);
    ASSERT_EQ(round.marks.size(), 2u);
    EXPECT_EQ(round.marks[1], Phrase("X3"));
    EXPECT_FALSE(round.free);
}

TEST(PrairieBisonHistory, TheJackpotIsARowAndTheFreeGameANote) {
    const HistoryRound round = Read("1_3_40_0.4_,;;52.5;10_4", 0);
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[1].win, 52.5);
    EXPECT_DOUBLE_EQ(spin.total->win, 52.9);
    EXPECT_EQ(round.note, "(10-4)");
    EXPECT_TRUE(round.free);
    EXPECT_TRUE(round.marks.empty()) << "a line of multiplier 1 and no respin mark nothing";

    // A round with five full reels and no respin, and a record cut short: no mark, no rows, no total.
    EXPECT_TRUE(Read(";5_1_12_0;;").marks.empty());
    EXPECT_FALSE(Read("1_3").steps.at(0).total);
}

}  // namespace
}  // namespace gh::prairie_bison
