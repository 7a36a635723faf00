#include <gtest/gtest.h>

#include "games/slots/side_bonus/SideBonusGame.h"

namespace gh::side_bonus {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,1";

HistoryRound Read(std::string_view rest) {
    return ReadRecord({.result = fmt::format("{};{}", kCells, rest), .bet = "0.4"});
}

// The rows after the lines: their pictures and counts.
std::vector<std::string> SymbolRowsOf(const HistoryRound& round) {
    std::vector<std::string> rows;
    for (const HistoryLine& line : round.steps.at(0).lines) {
        if (!line.icon.empty()) rows.push_back(line.icon + " " + line.label.Str());
    }
    return rows;
}

// Lines, then two scatters or more, then the left and the right side; a free spin's odds say so.
TEST(SideBonusHistory, LinesScattersAndSidesHaveTheirRows) {
    const HistoryRound base = Read("2_0_50_20_1,5_0_5_2_0;132_400;141_60;122_1_10;7_0");
    const std::vector<HistoryLine>& lines = base.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(SymbolRowsOf(base), (std::vector<std::string>{"Symbol12 X2", "Symbol13 X2", "Symbol14 X1"}));
    EXPECT_EQ(lines[0].path, (std::vector<int>{0, 0, 0, 0, 0})) << "line 2 is the top row";
    EXPECT_EQ(lines[0].odds, "50");
    EXPECT_EQ(lines[0].bet, 0.4);
    EXPECT_EQ(lines[0].badges.size(), 1u) << "a wild doubled it";
    EXPECT_TRUE(lines[1].badges.empty());
    EXPECT_EQ(lines[2].odds, "1");
    EXPECT_EQ(lines[3].odds, "-");
    EXPECT_FALSE(lines[3].bet);
    EXPECT_EQ(lines[4].win, 60);
    EXPECT_EQ(base.note, "(7-0)");
    EXPECT_FALSE(base.free);
    EXPECT_FALSE(base.steps.at(0).total) << "the record's bet and the sum of the rows";

    const HistoryRound free = Read("2_0_50_60_0;;;121_0_0;7_3");
    EXPECT_EQ(free.steps.at(0).lines.at(0).odds, "50\nFree × 3");
    EXPECT_EQ(free.steps.at(0).lines.size(), 1u) << "one scatter has no row";
    EXPECT_TRUE(free.free);
}

TEST(SideBonusHistory, ARoundThatOnlyASidePaidShowsNoBet) {
    const HistoryRound side = Read(";;143_120;;");
    ASSERT_TRUE(side.steps.at(0).total);
    EXPECT_EQ(side.steps.at(0).total->bet, 0);
    EXPECT_EQ(side.steps.at(0).total->win, 120);
    EXPECT_TRUE(Read(";;;;").steps.at(0).lines.empty());
    EXPECT_FALSE(Read(";;131_0;;").steps.at(0).total) << "a total row only for a win above 0";
}

// An entry that lacks a field keeps its place as a blank row, and the lines after it are still listed, up to the first
// empty entry.
TEST(SideBonusHistory, AnEntryThatLacksAFieldTakesABlankRow) {
    const std::vector<HistoryLine> lines = Read("2_0_50_20,5_0_5_2_0,,7_0_5_2_0;;;;").steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].label.Str().empty());
    EXPECT_FALSE(lines[0].win);
    EXPECT_EQ(lines[1].odds, "5");
    EXPECT_TRUE(lines[1].label.IsEmpty());
}

// TimberFiesta and HarborSkipper mark a line that a wild doubled with the wild's picture and "X2"; by default the ball
// marks it.
TEST(SideBonusHistory, ADoubledLineShowsTheWildAndX2WhereTheGameAsks) {
    const HistoryRow row{.result = fmt::format("{};2_0_50_20_1,5_0_5_2_0;;;;", kCells), .bet = "0.4"};
    const std::vector<HistoryLine> marked = ReadRecord(row, {.wildMarksDoubledLines = true}).steps.at(0).lines;
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0].badges, (std::vector<std::string>{"Symbol11"}));
    EXPECT_EQ(marked[0].label, Phrase("X2"));
    EXPECT_TRUE(marked[1].badges.empty());
    EXPECT_TRUE(marked[1].label.IsEmpty());
    EXPECT_EQ(ReadRecord(row).steps.at(0).lines.at(0).badges, (std::vector<std::string>{"Times2"}));
    EXPECT_FALSE(marked[0].badgesUnderIcon) << "by default the wild stands after X2";
    const RecordReading under{.wildMarksDoubledLines = true, .wildUnderLine = true};
    const std::vector<HistoryLine> risen = ReadRecord(row, under).steps.at(0).lines;
    EXPECT_TRUE(risen[0].badgesUnderIcon) << "TimberFiesta: the line's picture rises over the wild";
    EXPECT_FALSE(risen[1].badgesUnderIcon);
}

// Where the game asks, the list raises a free game's board beside its counts; a main game's stays in the middle.
TEST(SideBonusHistory, AFreeGamesBoardRisesInTheListWhereTheGameAsks) {
    const auto rise = [](std::string_view free, float by) {
        const HistoryRow row{.result = fmt::format("{};;;;;{}", kCells, free), .bet = "0.4"};
        return ReadRecord(row, {.freeBoardRise = by}).listNoteRise;
    };
    EXPECT_EQ(rise("7_0", 10), 10) << "the spin that won the free game";
    EXPECT_EQ(rise("7_3", 10), 10);
    EXPECT_EQ(rise("_0", 10), 0) << "an empty first value: no free game";
    EXPECT_EQ(rise("", 10), 0);
    EXPECT_EQ(rise("7_3", 0), 0) << "by default the board stays";
    const HistoryRow cut{.result = fmt::format("{};5_0_5_2_0,2_0_x_2_0;;;;7_3", kCells), .bet = "0.4"};
    EXPECT_EQ(ReadRecord(cut, {.stopsAtUnreadableEntry = true, .freeBoardRise = 10}).listNoteRise, 10)
        << "a page that ends early rises too";
}

// Where the game asks, a line entry with an empty field has no row, and one cut short, one whose figures are no
// numbers or whose line the game doesn't have, ends the page there, without a total.
TEST(SideBonusHistory, AnUnreadableLineEntryEndsThePageWhereTheGameAsks) {
    const auto read = [](std::string_view lines) {
        return ReadRecord({.result = fmt::format("{};{};132_400;;122_1_10;", kCells, lines), .bet = "0.4"},
                          {.stopsAtUnreadableEntry = true})
            .steps.at(0);
    };
    const HistoryStep passed = read("2_0__20_1,5_0_5_2_0");
    ASSERT_EQ(passed.lines.size(), 3u) << "line 5, the scatters and the left side";
    EXPECT_TRUE(passed.lines[0].label.IsEmpty());
    EXPECT_FALSE(passed.untotalled);
    for (const std::string_view lines : {"5_0_05_2_0", "5_0_5.0_2_0"}) {
        EXPECT_EQ(read(lines).lines.at(0).odds, "5") << lines << ": the odds written as a whole number";
    }
    for (const std::string_view lines :
         {"5_0_5_2_0,2_0_50_20", "5_0_5_2_0,26_0_5_2_0", "5_0_5_2_0,2_0_x_2_0", "5_0_5_2_0,2_0_5_2z_0"}) {
        SCOPED_TRACE(lines);
        const HistoryStep step = read(lines);
        ASSERT_EQ(step.lines.size(), 1u) << "line 5 alone";
        EXPECT_TRUE(step.untotalled);
    }
}

// Where the game asks, a scatter or side entry whose figures are no numbers ends the page there too: the rows before
// it stay and no total follows. A scatter entry of one or no scatter has no figures to read but its key.
TEST(SideBonusHistory, AnUnreadableScatterOrSideEntryEndsThePageWhereTheGameAsks) {
    struct Case {
        std::string_view rest;
        std::size_t rows;
        bool untotalled;
    };
    const Case cases[] = {
        {"5_0_5_2_0;13x_4;;122_1_10;", 2, true}, {"5_0_5_2_0;;14x_4;122_1_10;", 2, true},
        {"5_0_5_2_0;131_4z;;;", 1, true},        {"5_0_5_2_0;;;12x_1_10;", 1, true},
        {"5_0_5_2_0;;;123_x_10;", 1, true},      {"5_0_5_2_0;;;123_2_1y;", 1, true},
        {"5_0_5_2_0;;;121_x_y;", 1, false},      {"5_0_5_2_0;131_4;142_6;123_2_10;", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        const HistoryStep step =
            ReadRecord({.result = fmt::format("{};{}", kCells, c.rest), .bet = "0.4"}, {.stopsAtUnreadableEntry = true})
                .steps.at(0);
        EXPECT_EQ(step.lines.size(), c.rows);
        EXPECT_EQ(step.untotalled, c.untotalled);
    }
}

// Where the game asks, the detail's list allows for every line entry, and a side's count is the record's own.
TEST(SideBonusHistory, TheListAndTheSidesCountFollowTheGamesReading) {
    const RecordReading harbor{.linePitch = 112, .roomBeyondLines = 3, .sideCountAsRecorded = true};
    const auto read = [](std::string_view rest, const RecordReading& reading) {
        return ReadRecord({.result = fmt::format("{};{}", kCells, rest), .bet = "0.4"}, reading).steps.at(0);
    };
    EXPECT_EQ(read("2_0_50_20_1,5_0__2_0,;137_60;;;", harbor).tableLength, 3 * 112 + 3);
    EXPECT_EQ(read(";;;;", harbor).tableLength, 3);
    EXPECT_EQ(read("2_0_50_20_1;;;;", {}).tableLength, 0) << "by default, as far as the rows go";
    EXPECT_EQ(read(";137_60;148_6;;", harbor).lines.at(0).label.Str(), "X7");
    EXPECT_EQ(read(";137_60;148_6;;", harbor).lines.at(1).label.Str(), "X8");
    EXPECT_EQ(read(";137_60;;;", {}).lines.at(0).label.Str(), "X5") << "by default held within five";
}

}  // namespace
}  // namespace gh::side_bonus
