#include "games/slots/Strongroom/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"

namespace gh::strongroom {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,1,2,3,4,5,6,7,8";

// The main board won 0.5 on line 1; of two wheel spins the first won 1 on line 1, the second nothing.
HistoryRound Read(std::string_view bought, double totalBet) {
    const std::string result = fmt::format("{0};1_0_5_0.5;0:{0}:2/1:{0}:0/;0:1_32_5_1_0/1:/;{1}", kCells, bought);
    return ReadRecord({.totalBet = totalBet, .result = result, .bet = "0.1"});
}

// Each wheel's list is totalled by itself, without a bet, and only when it won; in a bought game only the main list
// is totalled at the bet that was played.
TEST(StrongroomHistory, AWheelsListHasATotalWithoutABetOnlyWhenItWon) {
    const int multiple = std::exchange(Room().IndepGameBetMulti, 100);
    for (const auto& [bought, totalBet] : {std::pair{"", 5.0}, std::pair{"1_9", 500.0}}) {
        SCOPED_TRACE(bought);
        const HistoryRound round = Read(bought, totalBet);
        ASSERT_EQ(round.steps.size(), 3u);
        const std::optional<HistoryTotal>& won = round.steps[1].total;
        ASSERT_TRUE(won);
        EXPECT_EQ(won->bet, 0) << "read as \"-\"";
        EXPECT_EQ(won->win, 1);
        EXPECT_FALSE(round.steps[2].total) << "a wheel without a win has no total row";
    }
    // The first spin of the bought game and a later one alike.
    for (const std::string_view series : {"1_9", "3_7"}) {
        SCOPED_TRACE(series);
        const HistoryRound bought = Read(series, 500);
        ASSERT_TRUE(bought.steps[0].total);
        EXPECT_EQ(bought.steps[0].total->bet, 5);
        EXPECT_EQ(bought.steps[0].total->win, 0.5);
    }
    Room().IndepGameBetMulti = multiple;
}

// A wheel's line that its wilds made, or that the doubled wins paid, shows the wheel's award and the table's odds for
// its key, and a wilds' award its count "╳" and the count beside the line's picture, which has no caption; any other
// line shows the odds it was written with.
TEST(StrongroomHistory, AWheelsWildLinesShowTheirAwardAndTheTablesOdds) {
    struct Case {
        int kind, wilds;
        std::string_view odds;
        std::vector<std::string> badges;
        std::string_view label;
    };
    const Case cases[] = {
        {2, 1, "210", {"Symbol16"}, "╳1"},  // key 24: four red sevens
        {4, 2, "210", {"Symbol18"}, "╳2"},
        {5, 0, "210", {"HistoryWinsDoubled"}, ""},
        {2, 0, "1,260", {}, ""},  // a plain line, at its own odds
        {0, 1, "210", {}, ""},
        {6, 1, "210", {}, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.kind);
        const std::string result =
            fmt::format("{0};;0:{0}:{1}//;0:3_24_1260_12.6_{2},//;", kCells, each.kind, each.wilds);
        const HistoryRound round = ReadRecord({.totalBet = 5, .result = result, .bet = "0.01"});
        ASSERT_EQ(round.steps.size(), 2u);
        ASSERT_EQ(round.steps[1].lines.size(), 1u);
        const HistoryLine& line = round.steps[1].lines[0];
        EXPECT_EQ(line.odds, each.odds);
        EXPECT_EQ(line.badges, each.badges);
        EXPECT_EQ(line.label, Phrase(each.label));
        EXPECT_EQ(line.win, 12.6);
    }
}

// The boards are titled "Wheel_1" to "Wheel_3" after the main board, which a bought game titles "Wheel"; a bought
// game's boards take its colour, and only the detail marks it further, with the buy arrow.
TEST(StrongroomHistory, TheBoardsAreTitledByTheirWheel) {
    for (const auto& [bought, main] : {std::pair{"", ""}, std::pair{"1_9", "Wheel"}}) {
        SCOPED_TRACE(bought);
        const HistoryRound round = Read(bought, 5);
        ASSERT_EQ(round.steps.size(), 3u);
        EXPECT_EQ(round.steps[0].title.Str(), main);
        EXPECT_EQ(round.steps[1].title.Str(), "Wheel_1");
        EXPECT_EQ(round.steps[2].title.Str(), "Wheel_2");
        EXPECT_EQ(round.free, *bought != 0);
        EXPECT_EQ(round.note, "");
        EXPECT_TRUE(round.marks.empty()) << "the list's row has no mark";
        EXPECT_EQ(round.detailMarks.size(), *bought != 0 ? 1u : 0u) << "the detail's buy arrow";
        EXPECT_TRUE(round.thumbnail) << "the list shows every board";
    }
    const HistoryRound single = ReadRecord({.result = fmt::format("{};;;;1_9", kCells)});
    EXPECT_FALSE(single.thumbnail);
    EXPECT_EQ(single.steps.at(0).title.Str(), "") << "a bought board without wheels";
    EXPECT_FALSE(single.free) << "drawn as any other board, in the list and the detail";
    EXPECT_TRUE(single.marks.empty());
    EXPECT_TRUE(single.detailMarks.empty());
}

// An entry of the main list or of a wheel's without its first two fields or its win leaves its line empty.
TEST(StrongroomHistory, AnEntryWithoutItsFieldsLeavesItsLineEmpty) {
    for (const std::string_view entry : {"_0_5_0.5", "1__5_0.5", "1_0_5_"}) {
        SCOPED_TRACE(entry);
        const std::string result = fmt::format("{0};{1},1_0_5_0.5;0:{0}:2//;0:{1}_1,1_32_5_1_0//;", kCells, entry);
        const HistoryRound round = ReadRecord({.result = result, .bet = "0.1"});
        for (const HistoryStep& step : round.steps) {
            ASSERT_EQ(step.lines.size(), 2u);
            EXPECT_TRUE(step.lines[0].blank);
            EXPECT_FALSE(step.lines[0].win);
            EXPECT_FALSE(step.lines[1].blank);
        }
    }
}

}  // namespace
}  // namespace gh::strongroom
