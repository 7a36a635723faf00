#include <gtest/gtest.h>

#include "core/store/SysPlayerController.h"
#include "games/slots/Wingdancer/Manager.h"

namespace gh::wingdancer {
namespace {

HistoryRound Read(std::string_view seriesWon, std::string_view series) {
    return ReadRecord({.result = fmt::format("1,2,3,4,5,6,7,8,9;;;;;{};{}", seriesWon, series)});
}

TEST(WingdancerHistory, ASeriesRoundCountsFromOneAndShowsItsMultiplierUnlessItWinsTheNext) {
    const HistoryRound round = Read("", "3_1_3");
    EXPECT_EQ(round.note, "( 4 - 2 )");
    EXPECT_EQ(round.listNote, "4-2");
    ASSERT_EQ(round.marks.size(), 1u);
    EXPECT_EQ(round.marks[0].Str(), "X 3");
    EXPECT_FALSE(round.free) << "a series round's cells sit on the plate of any other round";

    const HistoryRound winning = Read("142_0", "3_1_3");
    EXPECT_TRUE(winning.marks.empty());
    EXPECT_EQ(winning.steps.at(0).lines.size(), 1u);
    EXPECT_EQ(winning.steps.at(0).board.cells.at(0).sprite, "Series4Tile0")
        << "the series' tiles in place of the cells";
    EXPECT_EQ(winning.steps.at(0).board.cells.at(8).sprite, "Series4Tile8");
    EXPECT_EQ(round.steps.at(0).board.cells.at(0).sprite, "Symbol1");
    EXPECT_TRUE(round.marksInDetail) << "the list's row shows the round numbers alone";
    EXPECT_EQ(round.steps.at(0).badge, "Series3Mark");
    EXPECT_TRUE(Read("", "").note.empty());
}

// Lines, boards, the jackpot before the bonus, and the series won with its multiplier as its odds.
TEST(WingdancerHistory, TheDetailListsAwardsInTheRecordsOrderWithTheirPicturesAndOdds) {
    const HistoryRound round = ReadRecord(
        {.result = "1,2,3,4,5,6,7,8,9;4_29_3_7,4_23_3_5,4_109_3_6,;119_40,123_5,;0_2;0_3;142_0.4;", .bet = "0.1"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    struct Expected {
        std::string icon, odds;
        std::optional<double> bet, win;
    };
    const std::vector<Expected> table{
        {"Symbol2", "100", 0.1, 7},    // a full board's key on a line shows the board's picture
        {"PayLine4", "70", 0.1, 5},    // a line's own key its line
        {"AllInsects", "15", 0.1, 6},  // nine insects, not nine spiders
        {"AllFlowers", "40", {}, 40},  // nine flowers, not nine of the first line's flower
        {"Symbol1", "5", {}, 5},       // three Wingdancers
        {"JackpotMark", "-", {}, 3},   // the jackpot comes before the bonus
        {"BonusItem", "-", {}, 2},    {"Series4Mark", "4", {}, 0.4},  // the series pays its multiplier
    };
    ASSERT_EQ(lines.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(lines[i].icon, table[i].icon) << "line " << i;
        EXPECT_EQ(lines[i].odds, table[i].odds) << "line " << i;
        EXPECT_EQ(lines[i].bet, table[i].bet) << "line " << i;
        EXPECT_EQ(lines[i].win, table[i].win) << "line " << i;
    }
}

// The total row comes under wins above 0 and gives the bet as the list's row writes it, read back as a plain number:
// at a history rate of 10, a bet of 125 is 12.5.
TEST(WingdancerHistory, TheTotalBetIsTheListsBetReadBack) {
    const double rate = std::exchange(UserInterfaceInfo().History_MoneyRate, 10);
    const HistoryRound won =
        ReadRecord({.totalBet = 125, .result = "1,2,3,4,5,6,7,8,9;4_23_3_5,;119_40,;;;;", .bet = "5"});
    const HistoryRound lost = ReadRecord({.totalBet = 125, .result = "1,2,3,4,5,6,7,8,9;;;;;;", .bet = "5"});
    UserInterfaceInfo().History_MoneyRate = rate;
    ASSERT_TRUE(won.steps.at(0).total.has_value());
    EXPECT_DOUBLE_EQ(won.steps[0].total->bet, 12.5);
    EXPECT_DOUBLE_EQ(won.steps[0].total->win, 45);
    EXPECT_TRUE(won.steps[0].total->plainBet);
    EXPECT_FALSE(lost.steps.at(0).total.has_value());
}

// The detail's rows are 112 high, and its table allows one for every piece of the lines' and the boards' parts, the
// empty one after a last "," included, whatever the jackpot, the bonus and the series add.
TEST(WingdancerHistory, TheTableAllowsARowForEveryPieceOfTheLinesAndTheBoards) {
    struct Case {
        std::string_view result;
        float length;
    };
    for (const Case& c :
         {Case{"1,2,3,4,5,6,7,8,9;4_23_3_5,2_29_3_7;119_40;0_2;0_3;;", 3 * 112.f},
          Case{"1,2,3,4,5,6,7,8,9;4_23_3_5,;119_40,;;;;", 4 * 112.f}, Case{"1,2,3,4,5,6,7,8,9;;;0_2;;142_0.4;", 0}}) {
        const HistoryStep spin = ReadRecord({.result = std::string(c.result)}).steps.at(0);
        EXPECT_FLOAT_EQ(spin.lineHeight, 112) << c.result;
        EXPECT_FLOAT_EQ(spin.tableLength, c.length) << c.result;
    }
}

}  // namespace
}  // namespace gh::wingdancer
