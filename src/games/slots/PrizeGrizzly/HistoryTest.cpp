#include "games/slots/PrizeGrizzly/History.h"

#include <gtest/gtest.h>

#include <span>

namespace gh::prize_grizzly {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5";

// A free spin's row writes "15-3" and keeps the list's colour; its detail has the brackets and the free board, and
// every win tripled.
TEST(PrizeGrizzlyHistory, AFreeSpinIsNotedWithoutBracketsInTheListAndTripledInTheDetail) {
    const HistoryRound free =
        ReadRecord({.totalBet = 25, .result = fmt::format("{};1_15_10_10,;35_5_125,;15_3;30", kCells)});
    EXPECT_EQ(free.listNote, "15-3");
    EXPECT_EQ(free.note, "(15-3)");
    EXPECT_FALSE(free.free);
    ASSERT_EQ(free.steps.size(), 1u);
    EXPECT_EQ(free.steps[0].free, true);
    ASSERT_EQ(free.steps[0].lines.size(), 3u);
    for (const HistoryLine& line : free.steps[0].lines) {
        EXPECT_TRUE(line.odds.ends_with("\nFree × 3")) << line.odds;
    }
    EXPECT_EQ(free.steps[0].lines.back().odds, "\nFree × 3") << "the jackpot's pay is the suffix alone";

    const HistoryRound paid = ReadRecord({.totalBet = 25, .result = fmt::format("{};1_15_10_10,;;;", kCells)});
    EXPECT_EQ(paid.listNote, "");
    EXPECT_EQ(paid.note, "");
    EXPECT_EQ(paid.steps[0].free, false);
    ASSERT_EQ(paid.steps[0].lines.size(), 2u);
    EXPECT_EQ(paid.steps[0].lines[0].odds, "10");
}

// A line or scatter entry cut short is an empty row: no line, no pay and no win.
TEST(PrizeGrizzlyHistory, AnEntryWithoutItsFieldsIsAnEmptyRow) {
    const HistoryRound round = ReadRecord({.totalBet = 25, .result = fmt::format("{};1_15_10,;35_5,;;", kCells)});
    ASSERT_EQ(round.steps[0].lines.size(), 3u) << "the two entries, then the jackpot's row";
    for (const HistoryLine& line : std::span(round.steps[0].lines).first(2)) {
        EXPECT_TRUE(line.path.empty());
        EXPECT_EQ(line.icon, "");
        EXPECT_EQ(line.odds, "-");
        EXPECT_FALSE(line.win.has_value());
    }
}

// The jackpot's row follows the scatters in every round, with a win of 0 where there was none, and the total is that of
// the lines and scatters alone.
TEST(PrizeGrizzlyHistory, TheJackpotRowFollowsTheScattersAndStaysOutOfTheTotal) {
    struct Case {
        std::string_view result;
        double jackpot;
        std::optional<double> total;
    };
    for (const auto& [result, jackpot, total] :
         {Case{";1_15_10_10,;35_5_125,;;", 0, 135}, Case{";1_15_10_10,;;;40", 40, 10}, Case{";;;;40", 40, std::nullopt},
          Case{";;;;", 0, std::nullopt}}) {
        const HistoryRound round = ReadRecord({.totalBet = 25, .result = fmt::format("{}{}", kCells, result)});
        const HistoryStep& spin = round.steps.at(0);
        ASSERT_FALSE(spin.lines.empty()) << result;
        const HistoryLine& pot = spin.lines.back();
        EXPECT_EQ(pot.icon, "Pot") << result;
        EXPECT_EQ(pot.odds, "-") << result;
        EXPECT_FALSE(pot.bet.has_value()) << result;
        EXPECT_EQ(pot.win, jackpot) << result;
        if (total) {
            ASSERT_TRUE(spin.total.has_value()) << result;
            EXPECT_EQ(spin.total->win, *total) << result;
            EXPECT_EQ(spin.total->bet, 25) << result;
        } else {
            EXPECT_TRUE(spin.untotalled) << result;
        }
    }
}

}  // namespace
}  // namespace gh::prize_grizzly
