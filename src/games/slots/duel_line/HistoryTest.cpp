#include <gtest/gtest.h>

#include "games/slots/duel_line/DuelLine.h"
#include "games/slots/duel_line/Rules.h"

namespace gh::duel_line {
namespace {

// Reel 1's duel went to the enemy's value, reel 3's to the player's side's.
constexpr std::string_view kRecord =
    "1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5;"
    "3_15_20_2_4,7_13_5_1_0.5,;1_8_0;0,2,0,3,0,_0,4,0,5,0,_0,2,0,5,0,";

// A bar covers each duel reel with its multiplier, the small one where that was the enemy's value, else the big one;
// ShadowBlade shows none of the reel's pictures under it, the other two show them all.
TEST(DuelLineHistory, EachDuelReelIsABarThatShowsItsMultiplierOnTheWinnersSide) {
    const HistoryRound round = ReadRecord({.totalBet = 5, .result = std::string(kRecord), .bet = "0.2"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& spin = round.steps[0];
    EXPECT_TRUE(spin.title.IsEmpty());
    const auto cell = [&spin](int reel, int row) { return spin.board.cells.at(kGrid.Cell(reel, row)); };
    EXPECT_EQ(cell(0, 2).sprite, "Symbol3");
    for (int row = 0; row < kRows; ++row) {
        EXPECT_EQ(cell(1, row).sprite, "") << "under the bar";
        EXPECT_EQ(cell(3, row).sprite, "");
        EXPECT_EQ(cell(2, row).sprite, fmt::format("Symbol{}", (row + 1) % 5 == 0 ? 5 : (row + 1) % 5));
    }
    const std::vector<HistoryCover>& bars = spin.board.covers;
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(std::tuple(bars[0].reel, bars[0].reels, bars[0].figure, bars[0].text),
              std::tuple(1, 1, std::string("DuelEnemy"), std::string("2*")));
    EXPECT_EQ(std::tuple(bars[1].reel, bars[1].reels, bars[1].figure, bars[1].text),
              std::tuple(3, 1, std::string("DuelPlayer"), std::string("5*")));
    for (const DuelEdition edition : {DuelEdition::FrontierGulch3H, DuelEdition::FrontierGulch3}) {
        const HistoryBoard board = ReadRecord({.result = std::string(kRecord)}, edition).steps.at(0).board;
        EXPECT_EQ(board.covers.size(), 2u);
        EXPECT_EQ(board.cells.at(kGrid.Cell(1, 0)).sprite, "Symbol1") << "the reel's own pictures under its bar";
    }
    ASSERT_EQ(spin.lines.size(), 2u);
    for (const HistoryLine& line : spin.lines) {
        EXPECT_FALSE(line.path.empty());
        EXPECT_TRUE(line.label.IsEmpty()) << "a line is told by its picture alone, without its number";
    }
    EXPECT_EQ(std::tuple(spin.lines[0].odds, spin.lines[0].oddsTimes), std::tuple("20", "2*"));
    EXPECT_EQ(std::tuple(spin.lines[1].odds, spin.lines[1].oddsTimes), std::tuple("5", "")) << "a wild odds of 1";
    ASSERT_TRUE(spin.total.has_value());
    EXPECT_EQ(std::tuple(spin.total->bet, spin.total->win, spin.total->winScale), std::tuple(5.0, 4.5, 1.f));

    EXPECT_TRUE(round.free) << "the free game's plate from its first spin";
    EXPECT_EQ(round.note, "(8-0)");
    EXPECT_EQ(spin.lines[0].bet, 0.2);
    const HistoryRound unreadable =
        ReadRecord({.result = std::string(kRecord), .bet = "x"}, DuelEdition::FrontierGulch3H);
    EXPECT_FALSE(unreadable.free) << "a game without the free game's plate";
    EXPECT_EQ(unreadable.steps.at(0).lines.at(0).bet, 0) << "a bet that is not a number";
}

// A scatter award, line 0, has the scatter's picture and writes no count beside it, as a line writes no number.
TEST(DuelLineHistory, AScatterRowWritesNoCount) {
    const HistoryRound round = ReadRecord({.totalBet = 1,
                                           .result = "13,2,3,4,5,1,13,3,4,5,1,2,13,4,5,1,2,3,4,5,1,2,3,4,5;"
                                                     "0_133_20_1_20,;1_10_0;0,0,0,0,0,_0,0,0,0,0,_0,0,0,0,0,",
                                           .bet = "0.04"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].icon, "Symbol13");
    EXPECT_TRUE(lines[0].label.IsEmpty());
    EXPECT_EQ(std::tuple(lines[0].odds, lines[0].win), std::tuple("20", 20.0));
}

// A win of eight characters is written smaller than one of seven, and so is a total of exactly a million; a spin
// without a win has no total row.
TEST(DuelLineHistory, LongWinsAreWrittenSmaller) {
    constexpr std::string_view kCells = "1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5;";
    struct Case {
        std::string awards;
        std::vector<float> lines;
        std::optional<float> total;
    };
    for (const Case& c : {Case{"1_15_20_1_1234.56,2_15_20_1_12345.67,", {1, 0.8f}, 1},
                          Case{"1_15_20_1_999999.5,2_15_20_1_0.5,", {0.8f, 1}, 0.8f}, Case{"", {}, std::nullopt}}) {
        const HistoryRound round = ReadRecord(
            {.totalBet = 0, .result = fmt::format("{}{};;0,0,0,0,0,_0,0,0,0,0,_0,0,0,0,0,", kCells, c.awards)});
        const HistoryStep& spin = round.steps.at(0);
        std::vector<float> scales;
        for (const HistoryLine& line : spin.lines) scales.push_back(line.winScale);
        EXPECT_EQ(scales, c.lines) << c.awards;
        EXPECT_EQ(spin.total.has_value(), c.total.has_value()) << c.awards;
        if (spin.total && c.total) {
            EXPECT_EQ(spin.total->winScale, *c.total) << c.awards;
            EXPECT_EQ(spin.total->bet, 0) << "read as \"-\"";
        }
    }
}

// The table allows 112 for each award entry, the empty one after the last "," too, and 336 under them, 112 + 336 for
// no award at all; an entry without its line, odds or win keeps an unfilled row that adds nothing to the total.
TEST(DuelLineHistory, TheTableAllowsARowForEachAwardEntryAndRoomUnderThem) {
    constexpr std::string_view kCells = "1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5,1,2,3,4,5;";
    struct Case {
        std::string awards;
        float length;
        std::size_t rows;
        double total;
    };
    for (const Case& c : {Case{"1_15_20_1_2.5,2_15_20_1_0.5,", 3 * 112 + 336, 2, 3},
                          Case{"1_15_20_1_2.5,2_15__1_0.5,", 3 * 112 + 336, 2, 2.5}, Case{"", 112 + 336, 0, 0}}) {
        const HistoryStep spin =
            ReadRecord(
                {.totalBet = 1, .result = fmt::format("{}{};;0,0,0,0,0,_0,0,0,0,0,_0,0,0,0,0,", kCells, c.awards)})
                .steps.at(0);
        EXPECT_EQ(spin.lineHeight, 112) << c.awards;
        EXPECT_EQ(spin.tableLength, c.length) << c.awards;
        EXPECT_EQ(spin.lines.size(), c.rows) << c.awards;
        EXPECT_EQ(spin.total ? spin.total->win : 0, c.total) << c.awards;
        EXPECT_TRUE(spin.board.covers.empty());
    }
}

}  // namespace
}  // namespace gh::duel_line
