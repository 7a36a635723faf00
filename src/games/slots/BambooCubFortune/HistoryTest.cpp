#include "games/slots/BambooCubFortune/History.h"

#include <gtest/gtest.h>

namespace gh::bamboo_cub {
namespace {

constexpr std::string_view kCells = "11,11,11,12,12,12,13,13,13,14,14,14,15,15,15";

HistoryRound Read(std::string_view rest, double totalBet = 0.2) {
    return ReadRecord({.totalBet = totalBet, .result = fmt::format("{};{}", kCells, rest), .bet = "0.01"});
}

TEST(BambooCubFortuneHistory, LinesJackpotsAndTheSmallGameAreRowsOfOneTotal) {
    const HistoryRound round = Read("1_113_15_0.15_1_0,;163_4.5,;3_1.2;");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 3u);
    EXPECT_EQ(spin.lines[0].odds, "15");
    EXPECT_EQ(spin.lines[0].label, Phrase()) << "a line is named by its picture alone";
    EXPECT_TRUE(spin.lines[0].badges.empty());
    EXPECT_EQ(spin.lines[1].label, Phrase("X3")) << "a jackpot's key is 160 and its units";
    EXPECT_EQ(spin.lines[2].label, Phrase("X3"));
    EXPECT_EQ(spin.lines[2].icon, spin.lines[1].icon) << "the small game counts beside the jackpot's award picture";
    ASSERT_TRUE(spin.total);
    EXPECT_DOUBLE_EQ(spin.total->win, 5.85);
    EXPECT_DOUBLE_EQ(spin.total->bet, 0.2);
    EXPECT_FALSE(round.free);
    // The small game is marked over the detail alone; the list's row has no mark of it.
    EXPECT_TRUE(round.marks.empty());
    EXPECT_EQ(round.detailMarks.size(), 1u);
}

// The detail's table allows 112 for each line and coin item, the empty one after a last "," included, and 112 for the
// small game; an empty text counts no item.
TEST(BambooCubFortuneHistory, TheTableAllows112AnItemAndTheSmallGame) {
    const struct {
        std::string_view rest;
        float length;
    } cases[] = {
        {"1_113_15_0.15_1_0,;163_4.5,;3_1.2;", (2 + 2 + 1) * 112.f},
        {"1_113_15_0.15_1_0,2_113_15_0.15_1_0;;;", 2 * 112.f},
        {";;;", 0},
    };
    for (const auto& [rest, length] : cases) {
        const HistoryStep spin = Read(rest).steps.at(0);
        EXPECT_FLOAT_EQ(spin.tableLength, length) << rest;
        EXPECT_FLOAT_EQ(spin.lineHeight, 112) << rest;
    }
}

// A free game's line shows the centre wild that multiplied it: WILDx5 for a multiplier of 5. Its total gives the
// record's bet, as any round's does.
TEST(BambooCubFortuneHistory, AFreeGameLineShowsItsWildAndTheTotalTheRecordsBet) {
    const HistoryRound round = Read("1_64_300_4.5_5_1,2_113_15_0.15_1_0,;;;8_2");
    const HistoryStep& spin = round.steps.at(0);
    ASSERT_EQ(spin.lines.size(), 2u);
    EXPECT_EQ(spin.lines[0].badges, (std::vector<std::string>{"Symbol19"}));
    EXPECT_TRUE(spin.lines[1].badges.empty());
    EXPECT_DOUBLE_EQ(spin.total->bet, 0.2);
    EXPECT_TRUE(round.free);
    EXPECT_EQ(round.note, "( 8 - 2 )");
    EXPECT_EQ(round.listNote, "8-2");
    EXPECT_TRUE(Read(";;;").steps.at(0).lines.empty());
}

// A line's odds are written in general form, however the record gives their digits.
TEST(BambooCubFortuneHistory, ALinesOddsAreWrittenInGeneralForm) {
    for (const auto& [written, shown] : {std::pair{"15", "15"}, {"5.00", "5"}, {"0.50", "0.5"}, {"2.25", "2.25"}}) {
        const HistoryRound round = Read(fmt::format("1_113_{}_0.15_1_0,;;;", written));
        EXPECT_EQ(round.steps.at(0).lines.at(0).odds, shown) << written;
    }
}

// A line item without any of its first four fields, or a jackpot item without its code or win, still has its row,
// unfilled and adding nothing to the total; the items after it are read up to the first empty one.
TEST(BambooCubFortuneHistory, AnIncompleteItemKeepsItsRowUnfilled) {
    const HistoryRound round = Read("1_113__0.15_1_0,2_113_15_0.15_1_0,;163,164_2,;;");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[0].blank);
    EXPECT_EQ(lines[1].win, 0.15);
    EXPECT_TRUE(lines[2].blank);
    EXPECT_EQ(lines[3].label, Phrase("X4"));
    EXPECT_DOUBLE_EQ(round.steps[0].total->win, 2.15);
}

}  // namespace
}  // namespace gh::bamboo_cub
