// Records as the dealer writes them, read back into the history window's boards and rows.
#include "games/slots/GalleryCaper/History.h"

#include <gtest/gtest.h>

namespace gh::gallery_caper {
namespace {

// Rubies in cells 0 and 5; the other cells plain.
constexpr std::string_view kCells = "11,1,2,3,4,11,5,6,7,8,9,10,1,2,3,4,5,6,7,8";

TEST(GalleryCaperHistory, RubiesShowTheirValuesAndLinesAndRubiesGetARowEach) {
    // Cells 0 and 5 hold symbol 11, the ruby, so values 250 and 7 are read at those same
    // positions. The odds 257 are their sum, and 257 at the total bet of 25 gives the win 6425.
    const HistoryRound round = ReadRecord(
        {.totalBet = 25,
         .result = fmt::format("{};250,0,0,0,0,7,0,0,0,0,0,0,0,0,0,0,0,0,0,0_257_6425;0;1_13_5_5,9_85_20_20;", kCells),
         .bet = "1"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& step = round.steps[0];
    EXPECT_EQ(step.board.cells[0].text, "×250");
    EXPECT_EQ(step.board.cells[5].text, "") << "7 has no ruby art: it draws nothing";
    ASSERT_EQ(step.lines.size(), 3u);
    EXPECT_EQ(step.lines[1].win, 20);
    EXPECT_EQ(step.lines[2].icon, "Symbol11");
    EXPECT_TRUE(step.lines[2].label.IsEmpty()) << "the picture alone";
    EXPECT_EQ(step.totalLabel, Phrase("Total"));
    // Copied from the record as text, so the 7 still counts here although its cell draws nothing.
    EXPECT_EQ(step.lines[2].odds, "257");
    EXPECT_EQ(step.lines[2].win, 6425);
    // The record ends in a semicolon, which leaves the free-game field empty.
    EXPECT_FALSE(round.free);
    EXPECT_TRUE(round.note.empty());
}

TEST(GalleryCaperHistory, AFreeSpinReadsPlayedOfTotalOnTheFreeGamesColours) {
    const HistoryRound round =
        ReadRecord({.totalBet = 25,
                    .result = fmt::format("{};0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0_0_0;10101;;1_3_10", kCells)});
    // The field is 1_3_10: the leading multiple stays out of the note.
    EXPECT_EQ(round.note, "3-10");
    EXPECT_TRUE(round.free);
    EXPECT_TRUE(round.steps[0].lines.empty()) << "no line and no ruby win: no rows";
    const HistoryRound none =
        ReadRecord({.result = fmt::format("{};0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0_0_0;0;;1_0_0", kCells)});
    EXPECT_EQ(none.note, "0-0");
    EXPECT_TRUE(none.free) << "any free-game field takes the free game's plate";
}

TEST(GalleryCaperHistory, ALineNumberOffTheTableIsLeftOut) {
    // Line numbers start at 1, so 0 and 26 fall just outside the table at either end. The lone
    // ruby value also leaves cell 5 without one, which reads as 0.
    const HistoryRound round =
        ReadRecord({.totalBet = 25, .result = fmt::format("{};0_0_0;0;26_13_5_5,0_13_5_5;", kCells)});
    EXPECT_TRUE(round.steps[0].lines.empty());
}

}  // namespace
}  // namespace gh::gallery_caper
