#include "games/slots/Wendimere/History.h"

#include <gtest/gtest.h>

namespace gh::wendimere {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15";

HistoryRound Read(std::string_view awards, std::string_view feature, std::string_view second = {}) {
    std::string result = fmt::format("{};{};{}", kCells, awards, feature);
    if (!second.empty()) result += fmt::format(";{}", second);
    return ReadRecord({.totalBet = 2.5, .result = result, .bet = "0.1"});
}

// A line reads "line_0_wilds_odds_win"; the wheel's prize and the quick prize have rows of their own, without a bet.
TEST(WendimereHistory, EachAwardHasItsRow) {
    const HistoryRound round = Read("3_0_5_20_10,7_0_1_2_0.2,26_5_50_2_20_50,27_350,9_0_1_1000_100,", "");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 5u);

    EXPECT_EQ(lines[0].odds, "20");
    EXPECT_EQ(lines[0].bet, 0.1);
    EXPECT_EQ(lines[0].win, 10);
    EXPECT_EQ(lines[0].oddsTimes, "×5") << "the wilds' multiplier on the odds' badge";
    EXPECT_TRUE(lines[0].oddsTimesUnder);
    EXPECT_TRUE(lines[0].label.IsEmpty());
    EXPECT_TRUE(lines[1].oddsTimes.empty()) << "a line without multiplied wilds has no badge";
    EXPECT_EQ(lines[1].odds, "2");

    EXPECT_EQ(lines[2].icon, "MenuWheel");
    EXPECT_TRUE(lines[2].label.IsEmpty()) << "the wheel's prize is told by its picture alone";
    EXPECT_EQ(lines[2].odds, "20");
    EXPECT_FALSE(lines[2].bet);
    EXPECT_EQ(lines[2].win, 50);
    EXPECT_EQ(lines[3].icon, "MenuQuick");
    EXPECT_TRUE(lines[3].label.IsEmpty()) << "the quick prize is told by its picture alone";
    EXPECT_EQ(lines[3].odds, "-");
    EXPECT_FALSE(lines[3].bet);
    EXPECT_EQ(lines[3].win, 350);
    EXPECT_EQ(lines[4].odds, "1,000") << "a line's odds are written with thousands marked";
}

// The feature is noted "B-" and its round; the round that opens the menu shows a heart round's second board, the
// wheel and the quick prize their prize in place of the board.
TEST(WendimereHistory, AFeatureRoundShowsItsKind) {
    struct Case {
        std::string_view awards, feature, second, note;
        bool free, picture;
        std::size_t steps;
    };
    const Case cases[] = {
        {"1_0_1_50_5", "", "", "", false, false, 1},    {"", "-2_0_0", kCells, "B-0", true, false, 2},
        {"", "-1_0_0", "", "B-0", true, false, 1},      {"26_5_50_2_20_50", "1_4_3", "", "B-3", false, true, 1},
        {"27_350", "2_1_1", "", "B-1", false, true, 1}, {"1_0_1_50_5", "3_10_4", "", "B-4", true, false, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.feature);
        const HistoryRound round = Read(each.awards, each.feature, each.second);
        EXPECT_EQ(round.note, each.note);
        EXPECT_EQ(round.free, each.free);
        ASSERT_EQ(round.steps.size(), each.steps);
        EXPECT_EQ(static_cast<bool>(round.steps[0].picture), each.picture);
        EXPECT_EQ(round.steps[0].board.heights.empty(), each.picture);
        if (each.steps == 2) EXPECT_EQ(round.steps[1].board.cells.size(), 15u);
    }
}

// The detail shows the record's second board whatever its feature; the list's row shows both only for the round that
// opens the menu, and the first board alone otherwise.
TEST(WendimereHistory, ASecondBoardShowsInTheDetailWhateverTheFeature) {
    struct Case {
        std::string_view feature;
        bool bothInTheRow;
    };
    for (const Case& each : {Case{"", false}, Case{"3_10_4", false}, Case{"-2_0_0", true}}) {
        SCOPED_TRACE(each.feature);
        const HistoryRound round = Read("1_0_1_50_5", each.feature, kCells);
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.steps[1].board.cells.size(), 15u);
        EXPECT_EQ(static_cast<bool>(round.thumbnail), each.bothInTheRow);
    }
}

// A line's entry without its line, its second field or its win leaves its line empty; "27" always fills its own.
TEST(WendimereHistory, AnEntryWithoutItsFieldsLeavesItsLineEmpty) {
    for (const std::string_view entry : {"_0_1_20_1", "3__1_20_1", "3_0_1_20_"}) {
        SCOPED_TRACE(entry);
        const std::vector<HistoryLine> lines = Read(fmt::format("{},27_350,", entry), "").steps.at(0).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].blank);
        EXPECT_FALSE(lines[0].win);
        EXPECT_EQ(lines[1].win, 350);
    }
}

}  // namespace
}  // namespace gh::wendimere
