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
    ASSERT_EQ(round.marks.size(), 1u) << "the respin; the multiplier stands on each line";
    EXPECT_EQ(spin.lines[0].label, Phrase("X3"));
    EXPECT_FALSE(round.free);
}

// A line's multiplier of 2 or more shows with the big-wild mark; the respin part's buffalo then decides the mark.
TEST(PrairieBisonHistory, TheBigWildMarkFollowsTheMultiplierUnlessTheRespinNamesItsBuffalo) {
    struct Case {
        std::string_view times, respin;
        bool marked;
    };
    const Case cases[] = {
        {"3", "", true}, {"", "", false}, {"3", "2_1_11_1", false}, {"", "2_1_12_1", true}, {"1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{};{}", c.times, c.respin));
        const HistoryLine line = Read(fmt::format("1_3_30_0.9_{},;{};;", c.times, c.respin)).steps.at(0).lines.at(0);
        EXPECT_EQ(line.badges, (c.marked ? std::vector<std::string>{"Symbol12"} : std::vector<std::string>{}));
    }
}

// The total's bet reads "-" in a free spin and in a round whose respin part goes on, big wild or not.
TEST(PrairieBisonHistory, FreeSpinsAndRespinsTotalWithoutABet) {
    EXPECT_EQ(Read("1_3_30_0.9_,;1_0_12_1;;").steps.at(0).total->bet, 0);
    EXPECT_EQ(Read("1_3_30_0.9_,;5_1_12_0;;").steps.at(0).total->bet, 0.4);
    EXPECT_EQ(Read("1_3_30_0.9_,;;;3_0").steps.at(0).total->bet, 0.4) << "a free game's opening round";
    EXPECT_TRUE(Read("1_3_30_0.9_,;1_0_12_1;;").marks.empty()) << "no big wild, no respin mark";
}

TEST(PrairieBisonHistory, TheJackpotIsARowAndTheFreeGameANote) {
    const HistoryRound round = Read("1_3_40_0.4_,;;52.5;10_4", 0);
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[1].win, 52.5);
    EXPECT_DOUBLE_EQ(spin.total->win, 52.9);
    EXPECT_EQ(round.note, "(10-4)");
    EXPECT_EQ(round.listNote, "10-4");
    EXPECT_TRUE(round.free);
    EXPECT_TRUE(round.marks.empty()) << "a line of multiplier 1 and no respin mark nothing";

    // A round with five full reels and no respin, and a record cut short: no mark, no rows, no total.
    EXPECT_TRUE(Read(";5_1_12_0;;").marks.empty());
    EXPECT_FALSE(Read("1_3").steps.at(0).total);
}

}  // namespace
}  // namespace gh::prairie_bison
