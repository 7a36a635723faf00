#include "games/slots/JaguarNight/History.h"

#include <gtest/gtest.h>

namespace gh::jaguar_night {
namespace {

constexpr std::string_view kCells = "1,2,3,4,5,6,7,8,9,10,11,12,13,13,1";

HistoryRound Read(std::string_view rest) {
    return ReadRecord({.result = fmt::format("{};{}", kCells, rest), .bet = "0.2"});
}

// A line with the panther on it is marked, and the moons have a row of their own; in a free round, though not in the
// one that won it, the odds of both say so, and the round is noted with its count.
TEST(JaguarNightHistory, AFreeRoundsOddsSaySo) {
    struct Case {
        std::string_view free;
        std::string suffix;
        std::string note;
    };
    const Case cases[] = {{"", "", ""}, {"8_0", "", "(8-0)"}, {"8_3", "\nFree × 3", "(8-3)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        const HistoryRound round = Read(fmt::format("5_0_20_40_1,;133_3_6,;{}", c.free));
        const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].path, (std::vector<int>{2, 1, 0, 1, 2})) << "line 5";
        EXPECT_EQ(lines[0].odds, "20" + c.suffix);
        EXPECT_EQ(lines[0].win, 40);
        EXPECT_EQ(lines[0].badges, (std::vector<std::string>{"Times2"}));
        EXPECT_EQ(lines[1].icon, "Symbol13");
        EXPECT_EQ(lines[1].label.Str(), "X3");
        EXPECT_EQ(lines[1].odds, "5" + c.suffix);
        EXPECT_EQ(lines[1].win, 6);
        EXPECT_EQ(round.note, c.note);
        EXPECT_EQ(round.free, c.free == "8_3");
    }
}

}  // namespace
}  // namespace gh::jaguar_night
