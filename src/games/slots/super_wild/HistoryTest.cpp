#include <gtest/gtest.h>

#include "games/slots/super_wild/History.h"

namespace gh::super_wild {
namespace {

HistoryRow Row(std::string result, double totalBet = 25) {
    HistoryRow row;
    row.result = std::move(result);
    row.totalBet = totalBet;
    row.bet = "1";
    return row;
}

const std::string kCells = "1,2,3,4,5,6,7,8,9,10,11,12,1,2,3,4,5,6,7,8,9,10,11,12,1";

TEST(SuperWildHistory, ARecordReadsAsItsBoardItsLinesAndItsFreeGame) {
    const HistoryRound plain = ReadRecord(Row(kCells + ";1_93_75_75,22_104_300_300,;"));
    ASSERT_EQ(plain.steps.size(), 1u);
    EXPECT_EQ(plain.steps[0].board.cells.size(), 25u);
    EXPECT_EQ(plain.steps[0].board.cells[9].sprite, "Symbol10");
    ASSERT_EQ(plain.steps[0].lines.size(), 2u);
    EXPECT_EQ(plain.steps[0].lines[1].odds, "300");
    EXPECT_EQ(plain.steps[0].lines[1].win, 300);
    EXPECT_FALSE(plain.free);

    const HistoryRound free = ReadRecord(Row(kCells + ";;1_8_3"));
    EXPECT_TRUE(free.free);
    EXPECT_EQ(free.note, "(8-3)");

    const HistoryRound bought = ReadRecord(Row(kCells + ";;2_0_0", 1250));
    EXPECT_FALSE(bought.marks.empty());
}

// Each round after the first is titled a respin below the free game's counters, and its total has no bet.
TEST(SuperWildHistory, TheRespinsOfARecordAreTitledAndTheirTotalsHaveNoBet) {
    const std::string rounds = kCells + ";1_93_2_2,;1_8_3~" + kCells + ";;~" + kCells + ";22_104_3_3,;";
    const HistoryRound round = ReadRecord(Row(rounds));
    ASSERT_EQ(round.steps.size(), 3u);
    EXPECT_EQ(round.note, "(8-3)");
    EXPECT_EQ(round.steps[0].title.Str(), "");
    EXPECT_EQ(round.steps[1].title.Str(), "Respin 1");
    EXPECT_EQ(round.steps[2].title.Str(), "Respin 2");
    EXPECT_FALSE(round.steps[0].total) << "the first round's total shows the record's bet, as by default";
    EXPECT_FALSE(round.steps[1].total) << "nothing won, no total";
    ASSERT_TRUE(round.steps[2].total);
    EXPECT_EQ(round.steps[2].total->bet, 0);
    EXPECT_EQ(round.steps[2].total->win, 3);
}

// A text that does not read as a record gives a blank row, not a board of whatever it held.
TEST(SuperWildHistory, AMalformedRecordIsRefused) {
    for (const std::string& result : {std::string(), std::string("1,2,3;;"), kCells + ",13;;", kCells + ";26_1_5_5,;",
                                      kCells + ";x_1_5_5,;", kCells + ";;7_1_1"}) {
        EXPECT_ANY_THROW(ReadRecord(Row(result))) << result;
    }
}

}  // namespace
}  // namespace gh::super_wild
