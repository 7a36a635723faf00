#include "games/slots/JaguarNight/History.h"

#include "games/slots/JaguarNight/Rules.h"

#include <gtest/gtest.h>

#include "base/Shared.h"
#include "core/Stores.h"

namespace gh::jaguar_night {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,13,1";

HistoryRound Read(std::string_view rest) {
    return ReadRecord({.result = fmt::format("{};{}", kCells, rest), .bet = "0.2"});
}

// A line with the panther on it is marked by its picture and "X2". The moons have a row of their own in a round of a
// free game, its odds the entry's second figure and its count from the key; in a free round, though not in the one that
// won it, the odds of both say so, and the round is noted with its count. Outside a free game three moons have no row.
TEST(JaguarNightHistory, AFreeRoundsOddsSaySo) {
    struct Case {
        std::string_view free;
        std::string suffix;
        std::string note;
        bool moonRow;
    };
    const Case cases[] = {{"", "", "", false}, {"8_0", "", "(8-0)", true}, {"8_3", "\nFree × 3", "(8-3)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        const HistoryRound round = Read(fmt::format("5_0_20_40_1,;134_3_6,;{}", c.free));
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), c.moonRow ? 2u : 1u);
        EXPECT_EQ(lines[0].path, (std::vector<int>{2, 1, 0, 1, 2})) << "line 5";
        EXPECT_EQ(lines[0].odds, "20" + c.suffix);
        EXPECT_EQ(lines[0].win, 40);
        EXPECT_EQ(lines[0].badges, (std::vector<std::string>{"Symbol12"}));
        EXPECT_EQ(lines[0].label, Phrase("X2"));
        if (c.moonRow) {
            EXPECT_EQ(lines[1].icon, "Symbol13");
            EXPECT_EQ(lines[1].label.Str(), "X4") << "from the key";
            EXPECT_EQ(lines[1].odds, "3" + c.suffix) << "the second figure";
            EXPECT_EQ(lines[1].bet, std::nullopt);
            EXPECT_EQ(lines[1].win, 6);
        }
        EXPECT_EQ(round.note, c.note);
        EXPECT_EQ(round.free, c.free == "8_3");
    }
}

// A single entry of two moons has its row in any round: the count from its second figure, the odds of two moons from
// the pay table. In a free game's round it has one row, and its win is counted once. A moon entry without a figure
// or a win has none there.
TEST(JaguarNightHistory, TwoMoonsHaveOneRow) {
    struct Case {
        std::string_view rest;
        std::string label;
        std::string odds;
        double win;
    };
    const Case cases[] = {
        {";132_3_60,;", "X3", "2", 60},
        {";132_3_60,;8_3", "X2", "3\nFree × 3", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        const std::vector<HistoryLine> lines = Read(c.rest).steps.at(0).lines;
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].label.Str(), c.label);
        EXPECT_EQ(lines[0].odds, c.odds);
        EXPECT_EQ(lines[0].win, c.win);
    }
    EXPECT_TRUE(Read(";132_0_60,133_3_0,;8_3").steps.at(0).lines.empty());
    EXPECT_TRUE(Read(";132_3_60,133_3_6,;").steps.at(0).lines.empty()) << "two entries, outside a free game";
}

// The two moons' odds are those the game pays by in the room: the server's table where it sends a full one.
TEST(JaguarNightHistory, TwoMoonsOddsAreTheRoomsTable) {
    ServerPays table = kPays.ToServer();
    for (int key = 0; std::ssize(table) <= 80; ++key) table.try_emplace(key, 1);
    table[PayKey(月海, 2)] = 7;
    Room().MagnificationForm = table;
    const std::vector<HistoryLine> lines = Read(";132_3_60,;").steps.at(0).lines;
    DropSharedState();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].odds, "7");
}

// A line entry with an empty figure has no row and the lines after it follow. One cut short, one whose figures are no
// numbers, or whose line the game doesn't have, ends the page there: the rows before it stay, the moons' and the
// total don't follow.
TEST(JaguarNightHistory, ALineEntryWithAnEmptyFigureIsPassedOverAndAnUnreadableOneEndsThePage) {
    const HistoryRound passed = Read("5_0_20_40_,3_0__20_0,1_0_10_20_0;;");
    ASSERT_EQ(passed.steps.at(0).lines.size(), 1u);
    EXPECT_EQ(passed.steps.at(0).lines[0].path, RowsOf(kGrid, kLines.at(0))) << "line 1";
    EXPECT_EQ(passed.steps.at(0).lines[0].win, 20);
    EXPECT_FALSE(passed.steps.at(0).untotalled);
    for (const std::string_view lines : {"1_0_10_20_0,2_0_10", "1_0_10_20_0,16_0_10_20_0", "1_0_10_20_0,0_0_10_20_0",
                                         "1_0_10_20_0,2_0_1x_20_0", "1_0_10_20_0,2_0_10_2y_0"}) {
        SCOPED_TRACE(lines);
        const HistoryStep step = Read(fmt::format("{};132_3_60,;", lines)).steps.at(0);
        ASSERT_EQ(step.lines.size(), 1u) << "line 1 alone, and no moons";
        EXPECT_TRUE(step.untotalled);
    }
}

// The detail's list allows 112 for each line and moon entry, and 112 more for each moon entry of a free game's round,
// whether they have rows or not.
TEST(JaguarNightHistory, TheListAllowsForEveryEntry) {
    struct Case {
        std::string_view rest;
        float length;
    };
    const Case cases[] = {{";;", 0},
                          {"5_0_20_40_1,;134_3_6,;", 4 * 112},
                          {"5_0_20_40_1,3_0__20_0;134_0_6;8_3", 4 * 112},
                          {"5_0_20_40_1;132_3_60,133_3_6;8_0", 5 * 112}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        EXPECT_EQ(Read(c.rest).steps.at(0).tableLength, c.length);
    }
}

// A moon figure that is read and is no number, or a moon win that is missing, ends the page there as a line entry
// does: the rows before it stay and no total follows. Outside a free game only a single entry's figures are read.
TEST(JaguarNightHistory, AnUnreadableMoonEntryEndsThePage) {
    struct Case {
        std::string_view rest;
        std::size_t rows;
        bool untotalled;
    };
    const Case cases[] = {{"5_0_20_40_1;134_x_6;8_3", 1, true},
                          {"5_0_20_40_1;134_3;8_3", 1, true},
                          {";134_3_6,135_4_6y;8_3", 1, true},
                          {";13x_3_6;8_3", 0, true},
                          {";13x_3_60;", 0, true},
                          {";132_3_6z;", 0, true},
                          {";134_x_6,135_4_6;", 0, false},
                          {"5_0_20_40_1;134_3_6;8_3", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        const HistoryRound round = Read(c.rest);
        EXPECT_EQ(round.steps.at(0).lines.size(), c.rows);
        EXPECT_EQ(round.steps.at(0).untotalled, c.untotalled);
    }
    EXPECT_EQ(Read(";134_x_6;8_3").note, "(8-3)") << "the free game's note stays";
}

}  // namespace
}  // namespace gh::jaguar_night
