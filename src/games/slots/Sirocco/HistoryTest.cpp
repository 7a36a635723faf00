#include <gtest/gtest.h>

#include "core/Stores.h"
#include "games/slots/Sirocco/History.h"

namespace gh::sirocco {
namespace {

HistoryRow Row(const std::string& result, double totalBet = 20) {
    HistoryRow row;
    row.result = result;
    row.totalBet = totalBet;
    row.bet = "1";
    return row;
}

const std::string kCells = "1,2,3,4,5,6,7,8,9,10,11,12,1,2,3,4,5,6,7,8";
const std::string kLampCells = "1,2,3,4,13,12,12,12,9,10,11,12,1,2,3,4,5,6,7,8";

// The respin field comes before the free game's: "cells;lines;respins;kind_spins_multiplier".
TEST(SiroccoHistory, ARecordReadsItsLinesAndItsFreeGameAfterTheRespinField) {
    const HistoryRound round = ReadRecord(Row(kCells + ";1_13_250_250,2_83_5_5,;;1_4_3"));
    ASSERT_EQ(round.steps.size(), 1u);
    ASSERT_EQ(round.steps[0].lines.size(), 2u);
    EXPECT_EQ(round.steps[0].lines[0].win, 250);
    EXPECT_EQ(round.note, "Free - 4");
    EXPECT_TRUE(round.free);
    EXPECT_EQ(round.marks, std::vector<Phrase>{Phrase("3X")});
    EXPECT_TRUE(round.marksInDetail) << "the list's row writes only the free game";
    EXPECT_EQ(round.steps[0].lines[0].odds, "250") << "the odds alone";
    EXPECT_EQ(round.steps[0].lines[0].oddsTimes, "3X") << "each line shows the multiplier in its box";
    EXPECT_TRUE(round.steps[0].lines[0].oddsTimesUnder);
    EXPECT_FALSE(ReadRecord(Row(kCells + ";;;1_4_1")).marks.size()) << "a multiplier of 1 shows nothing";
    const HistoryRound none = ReadRecord(Row(kCells + ";1_13_250_250,;;1_4_0"));
    EXPECT_EQ(none.marks, std::vector<Phrase>{Phrase("0X")}) << "the caption writes any other multiplier as it is";
    EXPECT_EQ(none.steps[0].lines[0].odds, "250");
    EXPECT_EQ(none.steps[0].lines[0].oddsTimes, "") << "the lines only from 2 up";

    // An entry that lacks a figure takes an empty row that adds nothing, and the lines after it are read; an empty
    // entry ends them. The table allows 112 for every entry of the text, the ones after the empty entry too.
    const HistoryRound gappy = ReadRecord(Row(kCells + ";1_13__250,2_83_5_5,,3_33_50_50;;"));
    ASSERT_EQ(gappy.steps[0].lines.size(), 2u);
    EXPECT_TRUE(gappy.steps[0].lines[0].blank);
    EXPECT_FALSE(gappy.steps[0].lines[0].win.has_value());
    EXPECT_EQ(gappy.steps[0].lines[1].win, 5);
    EXPECT_EQ(gappy.steps[0].tableLength, 4 * 112);
    EXPECT_EQ(ReadRecord(Row(kCells + ";;;")).steps[0].tableLength, 0) << "no entries";
}

// The respins of a free game page on the usual plate, with neither its multiplier nor its purchase, and the first
// step's total at the record's bet; the detail drags or steps through them. The list's row keeps a bought game's plate.
TEST(SiroccoHistory, TheRespinsOfAFreeGameShowOnlyTheirSteps) {
    const int kept = std::exchange(Room().IndepGameBetMulti, 100);
    const std::string respins = kCells + "|3_33_50_50,~" + kCells + "|1_13_250_250,";
    for (const std::string& free : {std::string("1_4_3"), std::string("2_0_3")}) {
        const HistoryRound round = ReadRecord(Row(kCells + ";;" + respins + ";" + free, 2000));
        ASSERT_EQ(round.steps.size(), 2u) << free;
        EXPECT_TRUE(round.marks.empty()) << free;
        EXPECT_EQ(round.note, "") << free;
        for (const HistoryStep& step : round.steps) {
            EXPECT_FALSE(step.free.value_or(round.free)) << free;
            EXPECT_FALSE(step.board.freePlate) << free;
        }
        EXPECT_EQ(static_cast<bool>(round.thumbnail), free.starts_with("2"))
            << free << ": the list keeps the bought plate";
        EXPECT_EQ(round.steps[0].lines[0].odds, "50") << free;
        EXPECT_FALSE(round.steps[0].total) << free << ": the record's bet, as by default";
    }
    EXPECT_TRUE(Records().snapping);
    Room().IndepGameBetMulti = kept;
}

// Kinds 1 and 2 are free games; 0 none, though the detail still writes its caption; any other shows its count in the
// list, with the free game's caption in the detail, and a free game's plate while that is not 0.
TEST(SiroccoHistory, TheKindOfFreeGameChoosesTheCaptionAndThePlate) {
    struct Case {
        std::string free, note, listNote;
        bool row, detail;
        bool bare = false;  // the list writes nothing beside the board
    };
    for (const Case& test :
         {Case{"", "", "", false, false}, Case{"0_5_1", "Free - 5", "", false, false, true},
          Case{"1_4_1", "Free - 4", "", true, true}, Case{"2_0_1", "Free - 0", "", true, true},
          Case{"5_3_1", "Free - 3", "(5-3)", true, true}, Case{"5_0_1", "Free - 0", "(5-0)", false, false},
          Case{"5_-2_1", "Free - -2", "(5--2)", false, true}}) {
        const HistoryRound round = ReadRecord(Row(kCells + ";;;" + test.free));
        EXPECT_EQ(round.note, test.note) << test.free;
        EXPECT_EQ(round.listNote, test.listNote) << test.free;
        EXPECT_EQ(round.free, test.row) << test.free;
        EXPECT_EQ(round.steps[0].free.value_or(round.free), test.detail) << test.free;
        EXPECT_EQ(round.listBare, test.bare) << test.free;
    }
    const HistoryRound none = ReadRecord(Row(kCells + ";1_13_250_250,;;0_5_3"));
    EXPECT_EQ(none.marks, std::vector<Phrase>{Phrase("3X")}) << "kind 0 writes its multiplier too";
    EXPECT_EQ(none.steps[0].lines[0].oddsTimes, "3X");
    EXPECT_TRUE(ReadRecord(Row(kCells + ";;;0_5_1")).marks.empty());
}

// A record of respins pages through its steps; the row shows the first and reads "Respin". Only the first step's
// total shows the bet, and a reel holding a lamp wild is one tall lamp.
TEST(SiroccoHistory, ARecordOfRespinsHasAStepEach) {
    const std::string respins = kLampCells + "|3_33_50_50,~" + kCells + "|~" + kCells + "|1_13_250_250,";
    const HistoryRound round = ReadRecord(Row(kCells + ";;" + respins + ";"));
    ASSERT_EQ(round.steps.size(), 3u);
    EXPECT_EQ(round.listNote, "Respin");
    EXPECT_EQ(round.note, "") << "the detail's steps carry their captions";
    EXPECT_EQ(round.steps[0].title.Str(), "");
    EXPECT_EQ(round.steps[1].title.Str(), "Respin - 1");
    EXPECT_EQ(round.steps[2].title.Str(), "Respin - 2");
    EXPECT_FALSE(round.steps[0].total) << "the record's bet, as by default";
    EXPECT_FALSE(round.steps[1].total) << "nothing won";
    EXPECT_EQ(round.steps[2].total->bet, 0);
    EXPECT_EQ(round.steps[2].total->win, 250);
    EXPECT_EQ(round.steps[0].tableLength, 2 * 112) << "each step's table allows for its own entries";
    EXPECT_EQ(round.steps[1].tableLength, 0);
    const HistoryRound gappy = ReadRecord(Row(kCells + ";;" + kCells + "|3_33__50,4_33_5_5~" + kCells + "|;"));
    ASSERT_EQ(gappy.steps[0].lines.size(), 2u);
    EXPECT_TRUE(gappy.steps[0].lines[0].blank) << "a respin's entry that lacks a figure has its empty row too";
    EXPECT_EQ(gappy.steps[0].lines[1].win, 5);
    const std::vector<HistoryCell>& cells = round.steps[0].board.cells;
    EXPECT_EQ(cells[4].overlay, "LampSprite");
    EXPECT_EQ(cells[4].span, 4);
    EXPECT_EQ(cells[5].sprite, "");
    EXPECT_EQ(cells[8].sprite, "Symbol9");
}

// The detail draws a lamp reel larger and higher than its neighbours: rows of 23 where a round's page has 21.5 and a
// respin's 22, its middle 3 higher; the list's miniature keeps it at the reel's size.
TEST(SiroccoHistory, TheDetailsLampStandsLargerAndHigher) {
    const auto lamp = [](const HistoryRound& round) { return round.steps.front().board.cells[4]; };
    const HistoryRound plain = ReadRecord(Row(kLampCells + ";;;"));
    EXPECT_EQ(lamp(plain).sprite, "");
    EXPECT_EQ(lamp(plain).overlay, "LampSprite");
    EXPECT_FLOAT_EQ(lamp(plain).overlayScale.y, 23.f / 21.5f);
    EXPECT_FLOAT_EQ(lamp(plain).overlayScale.x, 23.f / 21.5f);
    EXPECT_FLOAT_EQ(lamp(plain).overlayShift.y, 3.f / 21.5f);
    EXPECT_TRUE(plain.thumbnail) << "the list draws the lamp at the reel's size";
    EXPECT_FALSE(ReadRecord(Row(kCells + ";;;")).thumbnail) << "a board without a lamp is the list's as it is";

    const HistoryRound respins = ReadRecord(Row(kCells + ";;" + kLampCells + "|~" + kLampCells + "|;"));
    for (const HistoryStep& step : respins.steps) {
        EXPECT_FLOAT_EQ(step.board.cells[4].overlayScale.y, 23.f / 22.f);
        EXPECT_FLOAT_EQ(step.board.cells[4].overlayShift.y, 3.f / 22.f);
    }
}

// A bought game is marked; the spin that bought it shows the bet it was played at.
TEST(SiroccoHistory, ABoughtSpinShowsItsBet) {
    const int kept = std::exchange(Room().IndepGameBetMulti, 100);
    const HistoryRound bought = ReadRecord(Row(kCells + ";2_83_5_5,;;2_0_1", 2000));
    EXPECT_EQ(bought.marks.size(), 1u);
    EXPECT_TRUE(bought.free && bought.steps[0].board.freePlate) << "on a plate of its own";
    EXPECT_FALSE(ReadRecord(Row(kCells + ";;;1_4_1")).steps[0].board.freePlate) << "a won one's is the usual";
    ASSERT_TRUE(bought.steps[0].total);
    EXPECT_EQ(bought.steps[0].total->bet, 20);
    EXPECT_FALSE(ReadRecord(Row(kCells + ";2_83_5_5,;;2_3_1", 20)).steps[0].total) << "a free spin: the default";
    Room().IndepGameBetMulti = kept;
}

// The odds are written as the whole number they are, on the round's page and on a respin's.
TEST(SiroccoHistory, TheOddsAreWrittenAsAWholeNumber) {
    const HistoryRound round = ReadRecord(Row(kCells + ";1_13_010_250,2_83_ 5 _5,3_33_2.5_5,;;"));
    ASSERT_EQ(round.steps[0].lines.size(), 3u);
    EXPECT_EQ(round.steps[0].lines[0].odds, "10");
    EXPECT_EQ(round.steps[0].lines[1].odds, "5");
    EXPECT_EQ(round.steps[0].lines[2].odds, "2.5") << "no whole number: as it stands";
    const HistoryRound respins = ReadRecord(Row(kCells + ";;" + kCells + "|1_13_0250_250,;"));
    EXPECT_EQ(respins.steps[0].lines[0].odds, "250");
}

TEST(SiroccoHistory, AMalformedRecordIsRefused) {
    for (const std::string& result : {std::string(";;;"), std::string("1,2,3;;;"), kCells + ",16;;;",
                                      kCells + ";21_1_5_5,;;", kCells + ";;1,2|;"}) {
        EXPECT_ANY_THROW(ReadRecord(Row(result))) << result;
    }
}

}  // namespace
}  // namespace gh::sirocco
