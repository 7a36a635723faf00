#include <gtest/gtest.h>

#include "games/slots/Tumblewick/Manager.h"

namespace gh::tumblewick {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9;";

HistoryStep Read(std::string_view awards, double totalBet) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, awards)}).steps.at(0);
}

TEST(TumblewickHistory, AFreeSpinShowsTheBetOfItsFirstAwardForTheGroupAwardsAndTheTotal) {
    const HistoryStep free = Read("19_50_200;2_30_200;10_3", 0);
    ASSERT_EQ(free.lines.size(), 2u);
    EXPECT_EQ(free.lines[0].bet, 2);
    EXPECT_EQ(free.lines[1].bet, std::nullopt) << "a nine alike has no bet of its own";
    ASSERT_TRUE(free.total);
    EXPECT_EQ(free.total->bet, 2);
    EXPECT_EQ(free.total->win, 80);

    EXPECT_NEAR(free.lines[0].iconScale * 58, 115 * 0.55, 0.01) << "a group award's picture, 115 high at 0.55";
    EXPECT_EQ(free.lines[1].iconScale, 1);

    const HistoryStep paid = Read("19_50_200;;", 1.5);
    EXPECT_EQ(paid.lines.at(0).bet, std::nullopt);
    EXPECT_EQ(paid.total->bet, 1.5);
    EXPECT_FALSE(Read(";;", 1.5).total) << "nothing won, no total";
}

// The nine alike of any symbol read alike: one name, no symbol's picture.
TEST(TumblewickHistory, EveryNineAlikeIsTheSymbolBonus) {
    for (const int award : {2, 10, 18}) {
        SCOPED_TRACE(award);
        const HistoryLine line = Read(fmt::format("{}_30_200;;", award), 1).lines.at(0);
        EXPECT_TRUE(line.icon.empty());
        EXPECT_EQ(line.label, Tr("tumblewick.symbol_bonus"));
        EXPECT_EQ(line.odds, "-");
    }
}

TEST(TumblewickHistory, TheListWritesTheFreeRoundsBareAndTheDetailInBrackets) {
    const HistoryRound free = ReadRecord({.result = fmt::format("{};;;8_3", kCells)});
    EXPECT_EQ(free.note, "(8-3)");
    EXPECT_EQ(free.listNote, "8-3");
    EXPECT_TRUE(ReadRecord({.result = fmt::format("{};;;", kCells)}).note.empty());
}

// A line is drawn by its picture alone, with no caption; one of odds 0 leaves its odds blank.
TEST(TumblewickHistory, ALineOfNoOddsLeavesItsOddsBlank) {
    const HistoryStep spin =
        ReadRecord({.result = fmt::format("{}3_1_0_40,5_2_4_8;;;", kCells), .bet = "2"}).steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].icon, "PayLine3");
    EXPECT_TRUE(spin.lines[0].label.IsEmpty());
    EXPECT_EQ(spin.lines[0].odds, "");
    EXPECT_EQ(spin.lines[1].odds, "4");
    EXPECT_EQ(spin.lines[0].bet, 2);
    EXPECT_EQ(spin.lines[0].win, 40);
}

}  // namespace
}  // namespace gh::tumblewick
