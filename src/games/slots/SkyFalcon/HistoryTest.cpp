#include "games/slots/SkyFalcon/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"

namespace gh::sky_falcon {
namespace {

// Reel 1 holds two bomb wilds, reel 4 one.
constexpr std::string_view kCells = "14,1,14,2,3,4,5,6,7,8,9,10,13,14,11,1,2,3,4,5";

// A spin of a bought series notes its place in it and counts each reel's bomb wilds over a board that draws them as
// wilds, on the usual colour and without any other mark; a way shows its reels and its count.
TEST(SkyFalconHistory, ABoughtSpinCountsItsBombWildsOverTheBoard) {
    const std::string result = fmt::format("{};13_1500_6_90,;2_10", kCells);
    const HistoryRound round = ReadRecord({.result = result, .bet = "0.01"});
    EXPECT_EQ(round.note, "2-10");
    EXPECT_FALSE(round.free);
    EXPECT_TRUE(round.marks.empty());
    const HistoryStep& spin = round.steps.at(0);
    EXPECT_TRUE(spin.picture);
    EXPECT_EQ(spin.board.cells[0].sprite, "Symbol13");
    EXPECT_EQ(spin.board.cells[13].sprite, "Symbol13");
    ASSERT_EQ(spin.lines.size(), 1u);
    EXPECT_EQ(spin.lines[0].label.Str(), "×3   Num : 6");
    EXPECT_EQ(spin.lines[0].odds, "1,500");
    EXPECT_EQ(spin.lines[0].win, 90);

    const HistoryRound plain = ReadRecord({.result = "1,2,3,4,5,6,7,8,9,10,11,1,2,3,4,5,6,7,8,9;;"});
    EXPECT_EQ(plain.note, "");
    EXPECT_FALSE(plain.steps.at(0).picture);
}

// Every spin of a purchase totals a hundredth of its recorded total bet, whatever the room's multiple, the series'
// first spin and a later one alike.
TEST(SkyFalconHistory, APurchasesTotalShowsAHundredthOfItsPrice) {
    const int multiple = std::exchange(Room().IndepGameBetMulti, 80);
    for (const std::string_view series : {"1_10", "4_10"}) {
        SCOPED_TRACE(series);
        const std::string result = fmt::format("{};13_10_6_0.6,;{}", kCells, series);
        const HistoryRound round = ReadRecord({.totalBet = 500, .result = result, .bet = "0.01"});
        ASSERT_TRUE(round.steps.at(0).total);
        EXPECT_EQ(round.steps[0].total->bet, 5);
        EXPECT_EQ(round.steps[0].total->win, 0.6);
    }
    Room().IndepGameBetMulti = multiple;
}

// An entry without its award key or its win leaves its line empty: shown, but adding nothing.
TEST(SkyFalconHistory, AnEntryWithoutItsKeyOrItsWinLeavesItsLineEmpty) {
    for (const std::string_view entry : {"_1500_6_90", "13_1500_6_"}) {
        SCOPED_TRACE(entry);
        const HistoryRound round = ReadRecord({.result = fmt::format("{};{},13_10_6_0.6;", kCells, entry)});
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].blank);
        EXPECT_FALSE(lines[0].win);
        EXPECT_EQ(lines[1].win, 0.6);
    }
}

}  // namespace
}  // namespace gh::sky_falcon
