/*
 * Checks how ReadRecord turns a stored Nova97 result into the rows, notes and pictures of the
 * history. Each test builds a record through Read and looks at the lines in the order they are
 * added: line wins, then the board's award, then a jackpot score.
 */
#include <gtest/gtest.h>

#include "games/slots/Nova97/Manager.h"

namespace gh::nova97 {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9";

HistoryRound Read(std::string_view awards, std::string_view free) {
    // The awards text spans three fields, lines, award and jackpot, so it needs both its
    // semicolons even when they are empty; otherwise the free text would slip out of the fifth
    // field.
    return ReadRecord({.totalBet = 8, .result = fmt::format("{};{};{}", kCells, awards, free), .bet = "1"});
}

TEST(Nova97History, APlayedFreeRoundWritesItsMultiplierUnderEveryOdds) {
    const HistoryRound free = Read("2_1_10_1,1_1_0_0;18_40_320;", "5_3_8");
    const HistoryStep& spin = free.steps.at(0);
    // ASSERT stops the test here, as the indexing below would run past the end of a shorter list.
    ASSERT_EQ(spin.lines.size(), 3u);
    EXPECT_EQ(spin.lines[0].odds, "10\r\nFree × 5");
    EXPECT_EQ(spin.lines[1].odds, "") << "a line's odds of 0 are not written";
    EXPECT_EQ(spin.lines[2].odds, "40\r\nFree × 5");
    EXPECT_EQ(spin.lines[2].bet, std::nullopt);
    // The total comes first: "5_3_8" is multiplier 5 with 3 of 8 rounds played.
    EXPECT_EQ(free.note, "(8-3)");
    EXPECT_EQ(free.listNote, "8-3");
    EXPECT_EQ(free.listNoteRise, 10) << "the list's board rises over the spins";
    EXPECT_EQ(Read("2_1_10_1;;", "").listNoteRise, 0) << "a main round's board stands in the middle";
    EXPECT_TRUE(free.marks.empty()) << "the list writes no multiplier";
    ASSERT_EQ(free.detailMarks.size(), 1u);
    EXPECT_EQ(free.detailMarks[0].Str(), "*5");
    EXPECT_FALSE(free.hidden);

    EXPECT_TRUE(Read(";;", "10_0_8").hidden) << "the round that opens the free game";
    // 7 is not among kMultipliers, so neither the text nor the picture is added.
    EXPECT_TRUE(Read(";;", "7_2_8").detailMarks.empty()) << "no multiplier the board draws";
    EXPECT_EQ(Read("2_1_10_1;;", "").steps.at(0).lines.at(0).odds, "10");
}

// A line's picture is drawn 86 x 86 in the detail's room of 86 x 58 for a picture, on rows that hold it.
TEST(Nova97History, ALinesPictureStands86Square) {
    const HistoryStep spin = Read("2_1_10_1;18_40_320;", "").steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    // The scale is 86 / 58, which has no exact float, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(spin.lines[0].iconScale * 58, 86);
    EXPECT_GE(spin.lineHeight, 86);
    // The award's row is added after the loop that scales the line pictures.
    EXPECT_EQ(spin.lines[1].iconScale, 1) << "the award's picture keeps its own size";
}

TEST(Nova97History, AJackpotScoreGetsASecondRowAndJoinsTheTotal) {
    const HistoryStep spin = Read("2_1_10_1;21_15_120;300", "").steps.at(0);
    ASSERT_EQ(spin.lines.size(), 3u);
    EXPECT_EQ(spin.lines[1].odds, "15");
    EXPECT_EQ(spin.lines[1].win, 120);
    // The score's row is given a win but no odds, so it shows the dash.
    EXPECT_EQ(spin.lines[2].odds, "-");
    EXPECT_EQ(spin.lines[2].win, 300);
    // Each jackpot's score has a picture of its own, another than its award's row above and than the other two's,
    // with the jackpot's name.
    std::vector<std::string> pictures;
    std::vector<Phrase> names;
    // These three awards are the jackpots; each must give its own picture and name.
    for (const std::string_view award : {"21", "22", "23"}) {
        const HistoryStep jackpot = Read(fmt::format("2_1_10_1;{}_15_120;300", award), "").steps.at(0);
        EXPECT_NE(jackpot.lines.at(2).icon, jackpot.lines.at(1).icon) << award;
        pictures.push_back(jackpot.lines.at(2).icon);
        names.push_back(jackpot.lines.at(2).label);
    }
    for (std::size_t a = 0; a < pictures.size(); ++a) {
        // Starting at a + 1 compares each pair once: 0-1, 0-2 and 1-2.
        for (std::size_t b = a + 1; b < pictures.size(); ++b) {
            EXPECT_NE(pictures[a], pictures[b]) << a << " " << b;
            EXPECT_NE(names[a], names[b]) << a << " " << b;
        }
    }
    // Award 15 is no jackpot, so the score's row copies the icon and label of the row above.
    const HistoryStep other = Read("2_1_10_1;15_15_120;300", "").steps.at(0);
    ASSERT_EQ(other.lines.size(), 3u);
    EXPECT_EQ(other.lines[2].icon, other.lines[1].icon) << "another award's score stands under the award's picture";
    EXPECT_EQ(other.lines[2].label, other.lines[1].label) << "...with the award's own words";
    EXPECT_EQ(Read("2_1_10_1;;300", "").steps.at(0).lines.size(), 1u) << "a score with no award to stand under";
}

}  // namespace
}  // namespace gh::nova97
