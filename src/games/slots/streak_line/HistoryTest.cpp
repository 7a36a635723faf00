#include <gtest/gtest.h>

#include "games/slots/streak_line/StreakGame.h"
#include "tests/support/CoreTest.h"

namespace gh::streak_line {
namespace {

class StreakLineHistory : public CoreTest {};

// A win's row counts its cells; a line pays on the bet per line, a streak on the whole bet, a chest on none.
TEST_F(StreakLineHistory, RowsCountTheCellsAndShowTheBetEachWasPaidOn) {
    const HistoryRound round =
        ReadRecord({.result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;3_14_4_7.5,7_122_2_0,;11_2_30,123_3_9;",
                    .bet = "0.5",
                    .lines = "20"});
    const std::vector<HistoryLine>& rows = round.steps.at(0).lines;
    ASSERT_EQ(rows.size(), 4u);
    struct Row {
        std::string icon, count;
        std::optional<double> bet;
    };
    const Row expected[] = {
        {"", "4", 0.5}, {"Symbol13", "2", std::nullopt}, {"Symbol11", "2", 10}, {"Symbol13", "3", std::nullopt}};
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(rows[index].icon, expected[index].icon) << index;
        EXPECT_EQ(rows[index].odds, expected[index].count) << index;
        EXPECT_EQ(rows[index].bet, expected[index].bet) << index;
    }
    EXPECT_EQ(rows[0].win, 7.5);
    // The chest on a line shows its own picture in place of the line's.
    EXPECT_FALSE(rows[0].path.empty());
    EXPECT_TRUE(rows[1].path.empty());
    EXPECT_TRUE(rows[1].label.IsEmpty());
}

// An entry that lacks a field has a row that adds nothing, and one that names no line a row without a drawing. The
// free game's progress reads "( 2 - 10 )" on the detail and "2-10" in the list, neither of which marks its board.
TEST_F(StreakLineHistory, ShortEntriesAddNothingAndTheFreeGameReadsAsEachPageWritesIt) {
    const HistoryRound round = ReadRecord(
        {.result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;3_14__7.5,25_14_3_2;11_2_;2_10", .bet = "0.5", .lines = "20"});
    const std::vector<HistoryLine>& rows = round.steps.at(0).lines;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].odds, "");
    EXPECT_FALSE(rows[0].win);
    EXPECT_TRUE(rows[1].path.empty());
    EXPECT_EQ(rows[1].odds, "3");
    EXPECT_EQ(rows[1].win, 2);
    EXPECT_EQ(rows[2].odds, "");
    EXPECT_FALSE(rows[2].win);
    EXPECT_EQ(round.note, "( 2 - 10 )");
    EXPECT_EQ(round.listNote, "2-10");
    // A feature spin's board lies on the usual plate, in the list and on the detail.
    EXPECT_FALSE(round.free);
    EXPECT_FALSE(round.steps.at(0).free.value_or(round.free));
    EXPECT_TRUE(ReadRecord({.result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;;;"}).note.empty());
}

// A chest prize's award, on a line or in the streaks, pays on no bet either, and keeps the row's own picture.
TEST_F(StreakLineHistory, AChestPrizesAwardShowsNoBet) {
    const HistoryRound round =
        ReadRecord({.result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;4_135_3_6,;136_4_8;", .bet = "0.5", .lines = "20"});
    const std::vector<HistoryLine>& rows = round.steps.at(0).lines;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].bet);
    EXPECT_FALSE(rows[0].path.empty()) << "the line's drawing";
    EXPECT_FALSE(rows[1].bet);
    EXPECT_EQ(rows[1].win, 8);
}

// The detail's rows stand 112 apart in QuiverCub and 120 in PorpoiseLagoon, and its table scrolls as far as the
// record's entries take, an empty list taking none.
TEST_F(StreakLineHistory, TheDetailsRowsStandAtEachGamesPitch) {
    const HistoryRow record{
        .result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;3_14_4_7.5,7_122_2_0;11_2_30;", .bet = "0.5", .lines = "20"};
    const HistoryRow empty{.result = "1,2,3,4,5,6,7,8,9,10,1,2,3,4,5;;;", .bet = "0.5", .lines = "20"};
    for (const auto& [kind, pitch] : {std::pair{GameKind::QuiverCub, 112.f}, {GameKind::PorpoiseLagoon, 120.f}}) {
        SCOPED_TRACE(EnumName(kind));
        const HistoryStep spin = Records(kind).read(record).steps.at(0);
        EXPECT_EQ(spin.lineHeight, pitch);
        EXPECT_EQ(spin.tableLength, 3 * pitch);
        EXPECT_EQ(Records(kind).read(empty).steps.at(0).tableLength, 0);
    }
}

}  // namespace
}  // namespace gh::streak_line
