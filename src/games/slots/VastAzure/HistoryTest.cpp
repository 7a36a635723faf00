#include <gtest/gtest.h>

#include "games/slots/VastAzure/Manager.h"
#include "tests/support/CoreTest.h"

namespace gh::vast_azure {
namespace {

class VastAzureHistory : public CoreTest {};

// A line at the record's bet unit with the wild's badge, the shells counted by their reels after "×", at no bet.
TEST_F(VastAzureHistory, ALineShowsItsWildAndTheShellsTheirReels) {
    const HistoryRound round =
        ReadRecord({.totalBet = 50,
                    .result = "1,2,3,4,5,6,7,8,9,10,11,12,13,13,1;7_12_1250_25_1,;42_5_250,;3_10",
                    .betUnit = "2"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].path, RowsOf(kGrid, kLines[6]));
    EXPECT_TRUE(lines[0].label.IsEmpty()) << "the line's picture has no caption: " << lines[0].label.Str();
    EXPECT_EQ(lines[0].badges, (std::vector<std::string>{"Symbol12"}));
    EXPECT_EQ(std::tuple(lines[0].odds, lines[0].bet, lines[0].win),
              std::tuple("1,250", std::optional(2.0), std::optional(25.0)));
    EXPECT_EQ(std::tuple(lines[1].icon, lines[1].label.Str(), lines[1].odds, lines[1].bet, lines[1].win),
              std::tuple("Symbol13", "×3", "5", std::optional<double>(), std::optional(250.0)));
    EXPECT_EQ(round.note, "(3-10)");
}

// An entry that lacks a figure keeps its place as a blank row and the entries after it are read on; it adds nothing.
TEST_F(VastAzureHistory, AnEntryMissingAFigureIsABlankRowAndTheRestFollow) {
    const HistoryRound round =
        ReadRecord({.totalBet = 50,
                    .result = "1,2,3,4,5,6,7,8,9,10,11,12,13,13,1;7_12__25_1,3_1_10_5_0,;42__250,41_2_4,;",
                    .betUnit = "2"});
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    for (const int blank : {0, 2}) {
        EXPECT_TRUE(lines[blank].path.empty() && lines[blank].icon.empty() && lines[blank].label.IsEmpty()) << blank;
        EXPECT_FALSE(lines[blank].win.has_value()) << blank;
    }
    EXPECT_EQ(lines[1].path, RowsOf(kGrid, kLines[2]));
    EXPECT_EQ(lines[1].win, 5);
    EXPECT_EQ(std::tuple(lines[3].label.Str(), lines[3].win), std::tuple("×2", std::optional(4.0)));
}

}  // namespace
}  // namespace gh::vast_azure
