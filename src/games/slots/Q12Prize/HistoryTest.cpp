#include "games/slots/Q12Prize/History.h"

#include <gtest/gtest.h>

#include "games/slots/Q12Prize/Rules.h"

namespace gh::q12prize {
namespace {

constexpr std::string_view kCells = "5,3,2,5,1,4,5,9,2,5,5,0";

TEST(Q12PrizeHistory, ALineWithItsRowBonusReadsX5AndTheNextLineOnlyItsOdd) {
    const HistoryRound round = ReadRecord({.result = fmt::format("{};2_0_18_18_1,1_0_10_2_0;", kCells), .bet = "0.2"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].odds, "18 x5");
    EXPECT_EQ(lines[0].badges.size(), 1u);
    EXPECT_EQ(lines[1].odds, "10");
    EXPECT_TRUE(lines[1].badges.empty());
    EXPECT_EQ(lines[1].bet, 0.2);
    // The bonus column's empty cell is a gap.
    EXPECT_TRUE(round.steps.at(0).board.cells.back().sprite.empty());
    EXPECT_FALSE(round.steps.at(0).board.cells.at(9).sprite.empty());
}

TEST(Q12PrizeHistory, AWholeGridPaysItsRateOnTheTotalBetAndItsTierTheRest) {
    struct Case {
        int tier;
        double win;
        std::size_t rows;
    };
    // Nine oranges, rate 100, on a total bet of 8.
    for (const Case& each : {Case{3, 2400, 2}, Case{1, 800, 1}, Case{0, 800, 1}, Case{4, 3200, 2}}) {
        SCOPED_TRACE(each.tier);
        HistoryRow row{.totalBet = 8, .result = fmt::format("{};;39_0_{}_{},", kCells, each.win, each.tier)};
        row.bet = "1";
        const HistoryRound round = ReadRecord(row);
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), each.rows);
        EXPECT_EQ(lines[0].odds, "100");
        EXPECT_EQ(lines[0].bet, 1);
        EXPECT_EQ(lines[0].win, 800);
        EXPECT_EQ(lines[0].label, Phrase()) << "the picture alone";
        if (each.rows > 1) {
            // A tier with a picture of its own shows it alone; every other one the one bonus picture.
            EXPECT_EQ(lines[1].icon, each.tier == 3 ? "TierBadge1" : "TierBadgeAny");
            EXPECT_EQ(lines[1].label, Phrase());
            EXPECT_EQ(lines[1].win, each.win - 800);
        }
    }
}

// The rate is written as the pay table holds it, a whole number without separators: a grid of crowns reads 2000.
TEST(Q12PrizeHistory, AWholeGridsRateIsWrittenPlain) {
    for (const auto& [award, odds] : {std::pair{99, "2000"}, {89, "500"}, {110, "15"}}) {
        SCOPED_TRACE(award);
        HistoryRow row{.totalBet = 8, .result = fmt::format("{};;{}_0_16000_0,", kCells, award)};
        row.bet = "1";
        EXPECT_EQ(ReadRecord(row).steps.at(0).lines.at(0).odds, odds);
    }
}

// The total row's win as the detail writes it: the step's own total, or else the sum of its rows when above 0.
std::optional<double> ShownTotal(const HistoryStep& spin) {
    if (spin.untotalled) return std::nullopt;
    if (spin.total) return spin.total->win;
    double sum = 0;
    for (const HistoryLine& line : spin.lines) sum += line.win.value_or(0);
    return sum > 0 ? std::optional(sum) : std::nullopt;
}

TEST(Q12PrizeHistory, TheTotalAddsTheWinsTheRecordGivesEachAward) {
    struct Case {
        const char* awards;
        std::optional<double> total;
    };
    // A line of 18, then nine oranges at rate 100 on a total bet of 8: a tier without a row of its own still adds the
    // whole win that the record gives it.
    for (const Case& each : {Case{"2_0_18_18_0;39_0_900_1,", 918}, Case{"2_0_18_18_0;39_0_2400_3,", 2418},
                             Case{"2_0_18_18_0;", 18}, Case{"2_0_0_0_0;", std::nullopt}}) {
        SCOPED_TRACE(each.awards);
        HistoryRow row{.totalBet = 8, .result = fmt::format("{};{}", kCells, each.awards)};
        row.bet = "1";
        const HistoryRound round = ReadRecord(row);
        EXPECT_EQ(ShownTotal(round.steps.at(0)), each.total);
    }
}

}  // namespace
}  // namespace gh::q12prize
