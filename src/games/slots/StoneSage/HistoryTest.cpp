#include "games/slots/StoneSage/History.h"

#include <gtest/gtest.h>

#include "games/slots/StoneSage/Rules.h"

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

// A monkey's award pictures the symbol after its key's tens, and the awards stay beside every board of a respin.
TEST(StoneSageHistory, TheAwardsStandBesideEveryBoardOfARespin) {
    const HistoryRound round = Read(3, "");
    ASSERT_EQ(round.steps.size(), 3u);
    for (const HistoryStep& step : round.steps) {
        ASSERT_EQ(step.lines.size(), 2u);
        EXPECT_EQ(step.lines[1].icon, fmt::format("Symbol{}", static_cast<int>(StoneSage)));
        EXPECT_EQ(step.lines[1].win, 1.5);
    }
    EXPECT_EQ(round.steps[2].title.Str(), "(R-2)");
}

// A cell's value is written on it, a long one smaller; "0" writes nothing.
TEST(StoneSageHistory, ALongValueIsWrittenSmaller) {
    std::vector<std::string> values(25, "0");
    values[1] = "2.5";
    values[2] = "12345.5";
    const std::string result = fmt::format("{};{};;;", Steps(1, "13"), fmt::join(values, ","));
    const HistoryRound round = ReadRecord({.totalBet = 5, .result = result, .bet = "0.1"});
    const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
    EXPECT_EQ(cells[0].text, "");
    EXPECT_FALSE(cells[1].text.empty());
    EXPECT_EQ(cells[1].textScale, 1);
    EXPECT_LT(cells[2].textScale, 1);
}

// A free spin that respins is noted by its place in the free game alone; a paid or bought one says it respins.
TEST(StoneSageHistory, OnlyARespinOutsideTheFreeGameIsMarkedAsOne) {
    struct Case {
        int steps;
        std::string_view mode, note;
        std::size_t marks;
    };
    const Case cases[] = {
        {1, "", "", 0}, {2, "", "", 1}, {2, "2", "", 2}, {2, "1_3_8", "(3-8)", 0}, {1, "1_3_8", "(3-8)", 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} {}", each.steps, each.mode));
        const HistoryRound round = Read(each.steps, each.mode);
        EXPECT_EQ(round.note, each.note);
        EXPECT_EQ(round.marks.size(), each.marks);
    }
}

}  // namespace
}  // namespace gh::stone_sage
