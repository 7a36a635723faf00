#include <gtest/gtest.h>

#include "base/Shared.h"
#include "games/slots/JesterPrizeRiot/History.h"

namespace gh::jester_prize_riot {
namespace {

class JesterPrizeRiotHistory : public testing::Test {
protected:
    void TearDown() override { DropSharedState(); }
};

constexpr const char* kCells = "10,10,1,2,10,3,10,4,5,6,7,8,9,10,11";
constexpr const char* kValues = "0,0,0,0,0,0,100,15,0,0,0,0,0,0,0";

// A spin of a bought free game that has collected four scatters. Its ways say their reels and ways in the game's own
// words, the odds as short as they go.
TEST_F(JesterPrizeRiotHistory, AFreeSpinsLinesReadTheirReelsWaysAndOddsAndCarryItsMultiplier) {
    const HistoryRound round = ReadRecord(
        {.result = fmt::format("{};{};103_5.0_2_10,131_20_1_2,,92_1_1_1;2_4_5_3", kCells, kValues), .bet = "0.5"});
    ASSERT_EQ(round.steps.size(), 1u);
    const HistoryStep& step = round.steps[0];
    ASSERT_EQ(step.lines.size(), 2u) << "the list ends at its first empty entry";

    EXPECT_EQ(step.lines[0].label, "x3   NUM:2");
    EXPECT_EQ(step.lines[0].odds, "5");
    EXPECT_EQ(step.lines[0].icon, "Symbol10");
    EXPECT_EQ(step.lines[0].bet, 0.5);
    EXPECT_EQ(step.lines[1].label, "x2");
    EXPECT_EQ(step.lines[1].icon, "SilverFrame") << "the strongroom's line has the cells' silver frame";
    EXPECT_EQ(step.lines[1].odds, "1");
    EXPECT_FALSE(step.lines[1].bet) << "a strongroom prize has no bet";
    for (const HistoryLine& line : step.lines) {
        EXPECT_EQ(line.badges, std::vector<std::string>{"Times5"});
    }

    EXPECT_EQ(step.board.cells[6].overlay, "GoldenFrame");
    EXPECT_EQ(step.board.cells[6].text, "X10");
    EXPECT_EQ(step.board.cells[7].overlay, "SilverFrame");
    EXPECT_EQ(step.board.cells[7].text, "X1.5");
    EXPECT_TRUE(step.board.cells[8].overlay.empty());

    EXPECT_EQ(round.note, "(5-3)");
    EXPECT_EQ(round.marks, std::vector<Phrase>{Tr("history.bought")});
    EXPECT_EQ(round.detailMarkPictures, std::vector<std::string>{"Times5"})
        << "the detail's board shows the multiplier's picture, and the list's row none";
    EXPECT_TRUE(round.detailMarks.empty());
}

}  // namespace
}  // namespace gh::jester_prize_riot
