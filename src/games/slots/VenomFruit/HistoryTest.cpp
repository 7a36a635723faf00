/*
 * Each test writes a record as text, runs it through ReadRecord and checks the steps, rows, titles
 * and totals that come back. The records share one first board, which Read puts in front, so a
 * test spells out only the parts from the line wins on. Parts are found by position: an empty one
 * between semicolons keeps the later ones in place. One test also changes a setting held by Room()
 * and puts it back at its end.
 */
#include "games/slots/VenomFruit/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"
#include "games/slots/VenomFruit/Rules.h"

namespace gh::venom_fruit {
namespace {

// Fifteen cells; 8 is the apple, so here apples lie in cells 0, 3 and 6.
constexpr std::string_view kCells = "8,1,2,8,3,4,8,5,6,1,2,3,4,5,6";
// Differs from kCells in cell 9 alone, where an apple replaces the 1. A check on that cell
// therefore tells which of the two boards was used.
constexpr std::string_view kSecond = "8,1,2,8,3,4,8,5,6,8,2,3,4,5,6";

// `rest` starts at the line wins, so "a;b" gives line wins a and free game b. The default total
// bet of 25 is what the totals below are measured against.
HistoryRound Read(std::string_view rest, double totalBet = 25) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest), .bet = "1"});
}

TEST(VenomFruitHistory, ApplesShowTheirMultipliersAndPayInARowOfTheirOwn) {
    // The apples' part splits at "_" into odds 12, win 300 and a list of multipliers by cell: 12
    // for cell 0, 3 for cell 3, 5 for cell 6.
    const HistoryRound round = Read("2_0_5_5,;;;;;12_300_12,0,0,3,0,0,5,0,0,0,0,0,0,0,0");
    ASSERT_EQ(round.steps.size(), 1u) << "no second board";
    const HistoryStep& spin = round.steps[0];
    EXPECT_EQ(spin.board.cells.at(0).text, "*12");
    EXPECT_EQ(spin.board.cells.at(1).text, "") << "only apples carry one";
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[1].odds, "12");
    EXPECT_EQ(spin.lines[1].win, 300);
    EXPECT_TRUE(spin.lines[1].label.IsEmpty()) << "the apple's mark alone";
    EXPECT_TRUE(spin.lines[0].label.IsEmpty()) << "the line's picture alone";
    EXPECT_FALSE(spin.lines[0].path.empty());

    // The record ends after the line wins, so the later parts count as absent and no apple row is
    // added.
    EXPECT_EQ(Read("2_0_5_5").steps.at(0).lines.size(), 1u) << "a record of four parts";
    EXPECT_FALSE(spin.total) << "the table totals its rows";

    // Apples of odds 0 have no row, and their win is in the total all the same.
    const HistoryStep unlisted = Read("2_0_5_5,;;;;;0_40_1,0,0,1,0,0,1,0,0,0,0,0,0,0,0").steps.at(0);
    ASSERT_EQ(unlisted.lines.size(), 1u);
    ASSERT_TRUE(unlisted.total);
    // 5 from the line and 40 from the apples, which no row shows.
    EXPECT_EQ(unlisted.total->win, 45);
    EXPECT_EQ(unlisted.total->bet, 25);
}

TEST(VenomFruitHistory, ASecondPageShowsTheBoardAfterTheRespinOrTheReverseGame) {
    const auto page = [](std::string_view reverse, std::string_view respin) {
        return Read(fmt::format(";;;{};{};10_250_2,0,0,3,0,0,5,0,0,0,0,0,0,0,0", reverse, respin));
    };
    const HistoryRound respun = page("", kSecond);
    ASSERT_EQ(respun.steps.size(), 2u);
    EXPECT_EQ(respun.steps[1].title, "Respin");
    EXPECT_FALSE(respun.steps[1].board.cells.at(9).tint) << "an apple that came is lit";
    EXPECT_EQ(respun.steps[1].board.cells.at(10).tint, Gray(0.5f)) << "the others greyed";
    EXPECT_FALSE(respun.steps[1].board.cells.at(10).dim) << "at full opacity";
    ASSERT_EQ(respun.steps[1].lines.size(), 1u) << "the round's table stands under both pages";
    EXPECT_EQ(respun.steps[1].lines[0].win, 250);

    const HistoryRound both = page(kCells, kSecond);
    EXPECT_EQ(both.steps.at(1).title, "R-Respin");
    // With both boards present the respin gives the cells, while the reverse game still gives the
    // title.
    EXPECT_EQ(both.steps.at(1).board.cells.at(9).sprite, respun.steps[1].board.cells.at(9).sprite)
        << "the respin's board is the one shown";

    const HistoryRound free = Read(fmt::format("2_0_5_5;3_10;;{}", kSecond));
    EXPECT_EQ(free.steps.at(0).title, "(3-10)");
    EXPECT_EQ(free.steps.at(1).title, "(3-10)R-Respin") << "the same words in every language";
}

// The list's row has a free game's colour in a free game; the detail's first board only in a bought game or with an
// apple respin, its second always.
TEST(VenomFruitHistory, TheBoardsTakeAFreeGamesColourEachByItsOwnRule) {
    // `rest` is the record after its cells, `row` the expected colour of the list's row, `first`
    // that of the detail's first board.
    struct Case {
        std::string rest;
        bool row, first;
    };
    for (const Case& want :
         {Case{"2_0_5_5;3_10", true, false}, Case{";;4_3", false, true},
          Case{fmt::format(";;;;{}", kSecond), false, true}, Case{fmt::format(";3_10;;{}", kSecond), true, false}}) {
        const HistoryRound round = Read(want.rest);
        EXPECT_EQ(round.free, want.row) << want.rest;
        EXPECT_EQ(round.steps.at(0).free, want.first) << want.rest;
        if (round.steps.size() == 2) {
            EXPECT_EQ(round.steps[1].free, true) << want.rest;
        }
    }
    EXPECT_TRUE(Read(";;4_3").detailMarks.size() == 1u);
    EXPECT_TRUE(Read(fmt::format(";;4_3;{}", kSecond)).detailMarks.empty()) << "a reverse game hides the bought mark";
    // The second entry fails on a field that is no number, the third on its empty odds, and the
    // last is empty.
    EXPECT_EQ(Read("2_0_5_5,3_x_5_5,4_0__5,;").steps.at(0).lines.size(), 1u) << "rows only of whole entries";
    const HistoryRound odds = Read("2_0_05_5,3_0_0_5,;");
    ASSERT_EQ(odds.steps.at(0).lines.size(), 2u);
    EXPECT_EQ(odds.steps[0].lines[0].odds, "5") << "written as a whole number";
    EXPECT_EQ(odds.steps[0].lines[1].odds, "-") << "none";
}

// Lines 505 and 506 are the apples' rows: the apple's mark, and no bet.
TEST(VenomFruitHistory, TheApplesLineNumbersHaveTheirMarkAndNoBet) {
    const HistoryRound round = Read("2_0_5_5,506_0_3_30,505_0_0_12,;");
    ASSERT_EQ(round.steps.at(0).lines.size(), 3u);
    for (const int row : {1, 2}) {
        const HistoryLine& apples = round.steps[0].lines[row];
        EXPECT_EQ(apples.icon, fmt::format("Symbol{}", static_cast<int>(Apple)));
        EXPECT_TRUE(apples.path.empty());
        EXPECT_FALSE(apples.bet);
    }
    EXPECT_EQ(round.steps[0].lines[1].odds, "3");
    EXPECT_EQ(round.steps[0].lines[2].odds, "-");
    EXPECT_EQ(round.steps[0].lines[1].win, 30);
}

// The table allows a row's room for every entry of the line wins, the free game, the bought game and the apples, on
// both pages.
TEST(VenomFruitHistory, TheTableAllowsARowForEveryEntryOfTheRecordsFeatures) {
    const HistoryRound round =
        Read(fmt::format("2_0_5_5,;3_10;4_3;;{};12_300_12,0,0,3,0,0,5,0,0,0,0,0,0,0,0", kSecond));
    ASSERT_EQ(round.steps.size(), 2u);
    for (const HistoryStep& step : round.steps) {
        EXPECT_EQ(step.lineHeight, 112);
        // Entries are counted, not rows: the trailing comma makes 2 line wins, and the apples' 15
        // come from the commas of their multipliers. That is 19 * 112 = 2128, though only two rows
        // are listed.
        EXPECT_EQ(step.tableLength, (2 + 1 + 1 + 15) * 112.f);
    }
    EXPECT_EQ(Read("").steps.at(0).tableLength, 0) << "a round without entries";
}

TEST(VenomFruitHistory, ABoughtGamesPurchaseIsTotalledAtTheBetItWasBoughtFor) {
    const int multiple = std::exchange(Room().IndepGameBetMulti, 100);
    // In "7_0" the round is 0, the purchase itself, so the bet is 2500 / 100 = 25.
    const HistoryRound first = Read("2_0_5_5;;7_0", 2500);
    ASSERT_TRUE(first.steps.at(0).total);
    EXPECT_EQ(first.steps.at(0).total->bet, 25);
    ASSERT_TRUE(Read("2_0_5_5;;4_3").steps.at(0).total);
    EXPECT_EQ(Read("2_0_5_5;;4_3").steps.at(0).total->bet, 0) << "later rounds have no bet of their own";
    // Without a win ReadRecord sets no total, even for a bought game.
    EXPECT_FALSE(Read(";;4_3").steps.at(0).total) << "a bought round that won nothing";
    ASSERT_TRUE(Read("2_0_5_5;;3_1,4_0").steps.at(0).total);
    EXPECT_EQ(Read("2_0_5_5;;3_1,4_0").steps.at(0).total->bet, 0) << "the first entry tells the purchase";
    EXPECT_EQ(Read("2_0_5_5;;3_0,4_1", 2500).steps.at(0).total->bet, 25);
    EXPECT_TRUE(first.marks.empty()) << "the list leaves the mark to the detail";
    EXPECT_EQ(first.detailMarks, std::vector<Phrase>{Tr("history.bought")});
    EXPECT_EQ(Read("2_0_5_5;3_10").listNote, "(3-10)");
    EXPECT_EQ(Read("2_0_5_5;3_10").listNoteRise, 10) << "the small reels rise beside the count";
    EXPECT_EQ(Read("2_0_5_5").listNoteRise, 0);
    EXPECT_EQ(Read("2_0_5_5;3_10").note, "") << "the detail's title alone writes it";
    Room().IndepGameBetMulti = multiple;
}

}  // namespace
}  // namespace gh::venom_fruit
