#include <gtest/gtest.h>

#include "core/Stores.h"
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

// A line is drawn by its picture alone, without a caption.
TEST(SuperWildHistory, ARecordReadsAsItsBoardAndItsLines) {
    const HistoryRound plain = ReadRecord(Row(kCells + ";1_93_75_75,22_104_300_300,;"), true);
    ASSERT_EQ(plain.steps.size(), 1u);
    EXPECT_EQ(plain.steps[0].board.cells.size(), 25u);
    EXPECT_EQ(plain.steps[0].board.cells[9].sprite, "Symbol10");
    ASSERT_EQ(plain.steps[0].lines.size(), 2u);
    EXPECT_EQ(plain.steps[0].lines[1].odds, "300");
    EXPECT_EQ(plain.steps[0].lines[1].win, 300);
    EXPECT_EQ(plain.steps[0].lines[1].path.size(), 5u) << "drawn by the line's picture";
    EXPECT_TRUE(plain.steps[0].lines[1].label.IsEmpty()) << "and no caption";
    EXPECT_EQ(plain.note, "");
    EXPECT_FALSE(plain.free);
    ASSERT_TRUE(plain.steps[0].total);
    EXPECT_EQ(plain.steps[0].total->bet, 25);
    EXPECT_EQ(plain.steps[0].total->win, 375);
}

// Every mode shows its counters in the row and over the boards, not only a free game's and a bought spin's. Only
// SilkWarrior's boards take the free game's plate: the row's when its last counter is not "0", the detail's in a free
// game whose last counter is not 0.
TEST(SuperWildHistory, TheCountersOfEveryModeAndSilkWarriorsPlates) {
    struct Case {
        std::string free;
        bool plates;
        bool rowPlate, detailPlate;
    };
    for (const Case& test :
         {Case{"1_8_3", true, true, true}, Case{"1_8_3", false, false, false}, Case{"1_8_0", true, false, false},
          Case{"2_0_0", true, false, false}, Case{"2_4_1", true, true, false}, Case{"0_0_0", true, false, false},
          Case{"7_1_1", true, true, false}}) {
        const HistoryRound round = ReadRecord(Row(kCells + ";;" + test.free), test.plates);
        const std::string counters = "(" + test.free.substr(2, 1) + "-" + test.free.substr(4, 1) + ")";
        EXPECT_EQ(round.note, counters) << test.free;
        EXPECT_EQ(round.steps[0].title.Str(), counters) << test.free;
        EXPECT_EQ(round.free, test.rowPlate) << test.free << " " << test.plates;
        EXPECT_EQ(round.steps[0].free, test.detailPlate) << test.free << " " << test.plates;
        EXPECT_TRUE(round.marks.empty());
    }
}

// A bought spin's total shows the bet it was played at: its price over the room's multiple of the bet.
TEST(SuperWildHistory, ABoughtSpinsTotalShowsTheBetItWasPlayedAt) {
    const int kept = std::exchange(Room().IndepGameBetMulti, 50);
    const HistoryRound bought = ReadRecord(Row(kCells + ";1_93_10_10,;2_0_0", 1250), false);
    ASSERT_TRUE(bought.steps[0].total);
    EXPECT_EQ(bought.steps[0].total->bet, 25);
    EXPECT_EQ(bought.steps[0].total->win, 10);
    EXPECT_FALSE(ReadRecord(Row(kCells + ";;2_0_0", 1250), false).steps[0].total) << "nothing won, no total";
    Room().IndepGameBetMulti = 0;
    EXPECT_EQ(ReadRecord(Row(kCells + ";1_93_10_10,;2_0_0", 1250), false).steps[0].total->bet, 1250);
    Room().IndepGameBetMulti = kept;
}

// Each round after the first is titled a respin after the free game's counters, and its total has no bet.
TEST(SuperWildHistory, TheRespinsOfARecordAreTitledAndTheirTotalsHaveNoBet) {
    const std::string rounds = kCells + ";1_93_2_2,;1_8_3~" + kCells + ";;~" + kCells + ";22_104_3_3,;";
    const HistoryRound round = ReadRecord(Row(rounds), false);
    ASSERT_EQ(round.steps.size(), 3u);
    EXPECT_EQ(round.note, "(8-3)");
    EXPECT_EQ(round.steps[0].title.Str(), "(8-3)");
    EXPECT_EQ(round.steps[1].title.Str(), "(8-3) Respin 1");
    EXPECT_EQ(round.steps[2].title.Str(), "(8-3) Respin 2");
    EXPECT_EQ(round.steps[0].total->bet, 25);
    EXPECT_FALSE(round.steps[1].total) << "nothing won, no total";
    ASSERT_TRUE(round.steps[2].total);
    EXPECT_EQ(round.steps[2].total->bet, 0);
    EXPECT_EQ(round.steps[2].total->win, 3);

    const HistoryRound plain = ReadRecord(Row(kCells + ";;~" + kCells + ";;"), false);
    EXPECT_EQ(plain.steps[0].title.Str(), "");
    EXPECT_EQ(plain.steps[1].title.Str(), " Respin 1");
}

// An award that lacks its line, odds or win keeps a blank row of its own and adds nothing, and the record still
// shows; odds are written as the whole number they are.
TEST(SuperWildHistory, AnUnfilledAwardIsABlankRowAndOddsAreWholeNumbers) {
    const HistoryRound round = ReadRecord(Row(kCells + ";_93_5_5,1_93__4,1_93_7_,1_93_05_10,;"), true);
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(lines[index].blank) << index;
        EXPECT_FALSE(lines[index].win) << index;
    }
    EXPECT_FALSE(lines[3].blank);
    EXPECT_EQ(lines[3].odds, "5");
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_EQ(round.steps[0].total->win, 10);
}

// A text that does not read as a record gives a blank row, not a board of whatever it held.
TEST(SuperWildHistory, AMalformedRecordIsRefused) {
    for (const std::string& result : {std::string(), std::string("1,2,3;;"), kCells + ",13;;", kCells + ";26_1_5_5,;",
                                      kCells + ";x_1_5_5,;", kCells + ";;1_8"}) {
        EXPECT_ANY_THROW(ReadRecord(Row(result), true)) << result;
    }
}

}  // namespace
}  // namespace gh::super_wild
