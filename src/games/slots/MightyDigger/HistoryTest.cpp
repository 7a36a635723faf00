#include "games/slots/MightyDigger/History.h"

#include <gtest/gtest.h>

namespace gh::mighty_digger {
namespace {

constexpr std::string_view kCells = "1,1,1,4,5,6,7,8,9,10,11,2,3,4,5";

HistoryRound Read(std::string_view rest, double totalBet = 0.25) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest), .bet = "0.01"});
}

TEST(MightyDiggerHistory, LinesCartsAndTheGrandJackpotAreRowsOfOneTotal) {
    const HistoryRound round = Read("2_13_200_2,;116_2_0.5,121_3_0,;;3_1_3;64.94");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 4u);
    EXPECT_EQ(spin.lines[0].odds, "200");
    EXPECT_EQ(spin.lines[1].icon, "Award116");
    EXPECT_EQ(spin.lines[1].odds, "2");
    EXPECT_EQ(spin.lines[2].win, 0);
    EXPECT_EQ(spin.lines[3].win, 64.94);
    ASSERT_TRUE(spin.total);
    EXPECT_DOUBLE_EQ(spin.total->win, 67.44);
    EXPECT_EQ(spin.total->bet, 0) << "a round of the respin bonus has no bet of its own";
    EXPECT_EQ(round.marks.size(), 1u);
    EXPECT_FALSE(round.free);
}

TEST(MightyDiggerHistory, EmptyPartsShowNothingAndTheSuperBonusIsANote) {
    const HistoryRound plain = Read(";;;;");
    EXPECT_TRUE(plain.steps.at(0).lines.empty());
    EXPECT_FALSE(plain.steps.at(0).total);
    EXPECT_TRUE(plain.marks.empty());

    const HistoryRound free = Read("1_43_12_0.12,;;2_1;2_4_1;");
    EXPECT_EQ(free.note, "(2-1)");
    EXPECT_TRUE(free.free);
    EXPECT_EQ(free.steps.at(0).total->bet, 0);
    ASSERT_EQ(free.marks.size(), 2u);
    EXPECT_EQ(free.marks[1], Phrase("X4"));

    EXPECT_TRUE(Read("3_5").steps.at(0).lines.empty()) << "a record cut short";
}

}  // namespace
}  // namespace gh::mighty_digger
