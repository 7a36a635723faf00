#include "games/slots/StoneSage/History.h"

#include <gtest/gtest.h>

#include "engine/Scenes.h"
#include "engine/widgets/Text.h"
#include "games/slots/StoneSage/Rules.h"
#include "tests/support/CoreTest.h"

namespace gh::stone_sage {
namespace {

std::string Steps(int count, std::string_view each) {
    std::vector<std::string> steps(count,
                                   fmt::format("{}", fmt::join(std::vector<std::string>(25, std::string(each)), ",")));
    return fmt::format("{}", fmt::join(steps, "!"));
}

HistoryRound Read(int steps, std::string_view mode) {
    const std::string result =
        fmt::format("{};{};3_20_0.1_2,;130_3_0.5_1.5,;{}", Steps(steps, "5"), Steps(steps, "0"), mode);
    return ReadRecord({.totalBet = 5, .result = result, .bet = "0.1", .extraInfo = "0.1;50;0!0"});
}

// A line's award is drawn by the line's picture alone, with no caption; a monkey's award pictures the symbol after its
// key's tens; and the awards stay beside every board of a respin.
TEST(StoneSageHistory, TheAwardsStandBesideEveryBoardOfARespin) {
    const HistoryRound round = Read(3, "");
    ASSERT_EQ(round.steps.size(), 3u);
    for (const HistoryStep& step : round.steps) {
        ASSERT_EQ(step.lines.size(), 2u);
        EXPECT_FALSE(step.lines[0].path.empty());
        EXPECT_TRUE(step.lines[0].label.IsEmpty());
        EXPECT_EQ(step.lines[1].icon, fmt::format("Symbol{}", static_cast<int>(StoneSage)));
        EXPECT_EQ(step.lines[1].win, 1.5);
    }
    EXPECT_EQ(round.steps[2].title.Str(), "(R-2)");
}

// A cell's value is written on it, a long one narrower at its height; "0" writes nothing.
TEST(StoneSageHistory, ALongValueIsWrittenNarrower) {
    std::vector<std::string> values(25, "0");
    values[1] = "2.5";
    values[2] = "12345.5";
    const std::string result = fmt::format("{};{};;;", Steps(1, "13"), fmt::join(values, ","));
    const HistoryRound round = ReadRecord({.totalBet = 5, .result = result, .bet = "0.1"});
    const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
    EXPECT_EQ(cells[0].text, "");
    EXPECT_FALSE(cells[1].text.empty());
    EXPECT_EQ(cells[1].textWidth, 1);
    EXPECT_FLOAT_EQ(cells[2].textWidth, 0.5f / 0.66f);
    EXPECT_EQ(cells[2].textScale, 1);
}

// A free spin that respins is noted by its place in the free game alone; a paid or bought one says "Respin" in the
// list, and only there: the detail titles its boards by their steps, a free spin's or a bought game's after the mode's
// place. The bought mark shows in both. The list's note stands under its miniature, which rises over it; the miniature
// is of one size on every row.
TEST(StoneSageHistory, OnlyARespinOutsideTheFreeGameIsMarkedAsOne) {
    struct Case {
        int steps;
        std::string_view mode, note, listNote, lastTitle;
        std::size_t marks;
    };
    const Case cases[] = {{1, "", "", "", "", 0},
                          {2, "", "", "Respin", "(R-1)", 0},
                          {2, "2", "", "Respin", "(-)(R-1)", 1},
                          {2, "2_1_4", "", "Respin", "(1-4)(R-1)", 1},
                          {1, "2", "", "", "", 1},
                          {2, "1_3_8", "", "(3-8)", "(3-8)(R-1)", 0},
                          {1, "1_3_8", "(3-8)", "", "", 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.steps, each.mode));
        const HistoryRound round = Read(each.steps, each.mode);
        EXPECT_EQ(round.note, each.note);
        EXPECT_EQ(round.listNote, each.listNote);
        EXPECT_EQ(round.steps.back().title.Str(), each.lastTitle);
        EXPECT_EQ(round.marks.size(), each.marks);
        EXPECT_TRUE(round.listNoteUnder);
        EXPECT_EQ(round.listInset, 10);
        EXPECT_TRUE(round.stepsUnnumbered);
        EXPECT_TRUE(round.arrowsLockAtTheEnds);
    }
}

// A monkey's award and the total write a win of more than eight characters narrower, on every board; an award that
// lacks a field keeps its row, blank and out of the total.
TEST(StoneSageHistory, LongWinsAreNarrowerAndIncompleteAwardsBlank) {
    const auto read = [](std::string_view lines, std::string_view monkeys) {
        const std::string result = fmt::format("{};{};{};{};", Steps(2, "5"), Steps(2, "0"), lines, monkeys);
        return ReadRecord({.totalBet = 5, .result = result, .bet = "0.1"});
    };
    const std::string shortWin = UserInterfaceInfo().HistoryConvertRatioForText(1.5);
    const std::string longWin = UserInterfaceInfo().HistoryConvertRatioForText(123456.5);
    ASSERT_LE(shortWin.size(), 8u);
    ASSERT_GT(longWin.size(), 8u);

    HistoryRound round = read("", "130_3_0.5_123456.5,140_3_0.5_1.5,");
    for (const HistoryStep& step : round.steps) {
        ASSERT_EQ(step.lines.size(), 2u);
        EXPECT_EQ(step.lines[0].winWidth, 0.8f);
        EXPECT_EQ(step.lines[0].winScale, 1) << "its height stays";
        EXPECT_EQ(step.lines[1].winWidth, 1);
        ASSERT_TRUE(step.total.has_value());
        EXPECT_EQ(step.total->win, 123458.0);
        EXPECT_EQ(step.total->winWidth, 0.8f);
        EXPECT_EQ(step.total->winScale, 1);
    }

    round = read("3__0.1_2,3_20_0.1_2,", "_3_0.5_1.5,130_3_0.5_,");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(lines[0].win.has_value());
    EXPECT_TRUE(lines[0].label.IsEmpty());
    EXPECT_EQ(lines[1].win, 2);
    EXPECT_FALSE(lines[2].win.has_value());
    EXPECT_TRUE(lines[2].icon.empty());
    EXPECT_FALSE(lines[3].win.has_value());
    ASSERT_TRUE(round.steps[0].total.has_value());
    EXPECT_EQ(round.steps[0].total->win, 2);
    EXPECT_EQ(round.steps[0].total->winWidth, 1);
    EXPECT_FALSE(read("", "").steps[0].total.has_value()) << "nothing won, no total line";
}

// The detail's table scrolls 112 for each line award, the empty entry after a last "," too, and 336 more; the monkeys'
// awards add nothing to it.
TEST(StoneSageHistory, TheTableScrollsARowForEachLineAwardAndThreeMore) {
    struct Case {
        std::string_view lines, monkeys;
        float length;
    };
    const Case cases[] = {{"", "130_3_0.5_1.5,140_3_0.5_1.5,", 336},
                          {"3_20_0.1_2,", "", 336 + 2 * 112},
                          {"3_20_0.1_2,4_20_0.1_2", "130_3_0.5_1.5,", 336 + 2 * 112}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.lines);
        const std::string result = fmt::format("{};{};{};{};", Steps(2, "5"), Steps(2, "0"), each.lines, each.monkeys);
        for (const HistoryStep& step : ReadRecord({.totalBet = 5, .result = result, .bet = "0.1"}).steps) {
            EXPECT_EQ(step.lineHeight, 112);
            EXPECT_EQ(step.tableLength, each.length);
        }
    }
}

class StoneSageHistoryDrawn : public CoreTest {};

// A free spin's respin: its boards stand on the plain plate and draw the symbols below the peach at half brightness,
// their values at full; the list's miniature is the first board's symbols alone, none darker and without values.
TEST_F(StoneSageHistoryDrawn, ARespinsBoardsDarkenTheSymbolsBelowThePeachButNotTheListsMiniature) {
    std::vector<std::string> ids(25, "5");
    std::vector<std::string> values(25, "0");
    ids[0] = std::to_string(static_cast<int>(Peach));
    ids[1] = std::to_string(static_cast<int>(StoneSage));
    values[0] = "2.5";
    const std::string board = fmt::format("{}", fmt::join(ids, ","));
    const std::string value = fmt::format("{}", fmt::join(values, ","));
    const HistoryRound round =
        ReadRecord({.totalBet = 5, .result = fmt::format("{0}!{0};{1}!{1};;;1_3_8", board, value), .bet = "0.1"});
    EXPECT_FALSE(round.free);
    for (const HistoryStep& step : round.steps) {
        const std::vector<HistoryCell>& cells = step.board.cells;
        EXPECT_EQ(cells[0].tint, std::nullopt);
        EXPECT_EQ(cells[1].tint, std::nullopt);
        EXPECT_EQ(cells[2].tint, Gray(0.5f));
        EXPECT_FALSE(cells[2].dim);
        EXPECT_FALSE(cells[0].text.empty());
    }

    ASSERT_TRUE(round.thumbnail);
    Node& area = AddNode(Scenes::Root(), "Area", {}, {200, 200});
    round.thumbnail(area);
    EXPECT_TRUE(area.FindAllInChildren<Text>(true).empty());
    const Node& drawn = area.Child("Board");
    ASSERT_EQ(drawn.ChildCount(), 25);
    for (int cell = 0; cell < drawn.ChildCount(); ++cell) {
        EXPECT_EQ(drawn.Child(cell).alpha, 1) << cell;
        EXPECT_EQ(drawn.Child(cell).color, kWhite) << cell;
    }
}

}  // namespace
}  // namespace gh::stone_sage
