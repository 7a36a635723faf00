#include "games/slots/SunnyPoult/History.h"

#include <gtest/gtest.h>

namespace gh::sunny_poult {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,10,12,14,16,17,1,2";

// The detail's rows stand 112 apart, with room for every place of the line awards (an empty list is one) and a
// straight and a jackpot held.
TEST(SunnyPoultHistory, TheDetailsRowsStand112Apart) {
    struct Case {
        std::string awards;
        int rows;
    };
    for (const Case& c : std::vector<Case>{
             {"1_4_5_40,;2_352;4_900", 4}, {"1_4_5_40,;0_0;4_900", 3}, {"1_4_5_40,;;", 2}, {";2_352;", 2}, {";;", 1}}) {
        const HistoryRow row{.result = fmt::format("{};{};", kCells, c.awards)};
        const HistoryStep step = ReadRecord(row).steps.at(0);
        EXPECT_EQ(step.lineHeight, 112);
        EXPECT_EQ(step.tableLength, c.rows * 112) << c.awards;
    }
}

TEST(SunnyPoultHistory, WaysStraightsJackpotsAndTheFreeGameReadAsTheirRecordSays) {
    HistoryRow row{.totalBet = 17.6, .result = fmt::format("{};1_4_5_40,2_0_5_10,47_3_15_0;2_352;4_900;3_10", kCells)};
    row.betUnit = "2";
    const HistoryRound round = ReadRecord(row);
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u) << "no row for the lanterns";
    EXPECT_EQ(lines[0].label, Tr("sp.reels_number", 3, 4));
    EXPECT_EQ(lines[1].label, Phrase("x4")) << "a record without the ways";
    EXPECT_EQ(lines[0].bet, 2);
    EXPECT_EQ(lines[2].odds, "20");
    EXPECT_EQ(lines[2].label, Phrase()) << "the straight's picture alone";
    EXPECT_EQ(lines[3].label, Phrase());
    EXPECT_EQ(lines[2].win, 352);
    EXPECT_EQ(lines[3].odds, "-");
    EXPECT_EQ(lines[3].win, 900);
    // A symbol's award picture stands 20 left of and 10.4 above a straight's or a jackpot's.
    for (int index : {0, 1}) EXPECT_EQ(lines[index].iconShift, Vec2(-20, 10.4f)) << index;
    for (int index : {2, 3}) EXPECT_EQ(lines[index].iconShift, Vec2()) << index;
    EXPECT_EQ(round.note, "(3-10)");
    EXPECT_FALSE(round.free) << "the free game's label alone tells it: the board keeps its usual plate";
    EXPECT_EQ(round.steps.at(0).total->win, 40 + 10 + 352 + 900);

    row.result = fmt::format("{};;;;", kCells);
    EXPECT_TRUE(ReadRecord(row).note.empty());
    row.result = fmt::format("{};;0_0;0_0;0_0", kCells);
    EXPECT_TRUE(ReadRecord(row).note.empty()) << "no free game";
}

// The ways' odds are written in whole numbers with their thousands grouped.
TEST(SunnyPoultHistory, AWaysOddsAreWholeAndGrouped) {
    HistoryRow row{.result = fmt::format("{};1_4_1000_40,2_0_2.5_10,3_0_5_5;0_0;0_0;0_0", kCells)};
    const std::vector<HistoryLine> lines = ReadRecord(row).steps.at(0).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].odds, "1,000");
    EXPECT_EQ(lines[1].odds, "3");
    EXPECT_EQ(lines[2].odds, "5");
}

}  // namespace
}  // namespace gh::sunny_poult
