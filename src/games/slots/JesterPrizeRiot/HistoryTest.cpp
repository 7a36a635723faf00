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
    EXPECT_EQ(step.lines[1].icon, "SilverFrame") << "the strongroom's line has the cells' silver frame";
    EXPECT_EQ(step.lines[1].iconText, "x2") << "its value stands over the frame";
    EXPECT_EQ(step.lines[1].iconTextColor, kWhite);
    EXPECT_TRUE(step.lines[1].label.IsEmpty()) << "and not beside it";
    EXPECT_LT(step.lines[1].iconShift.y, 0) << "the frame a little below the value";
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

// The detail's sizes: the strongroom's frame smaller than a symbol, a long win narrower, a total of a million or more
// smaller, and the table room for 112 a win entry and 336 under them.
TEST_F(JesterPrizeRiotHistory, TheDetailDrawsLongWinsNarrowerAndALargeTotalSmaller) {
    struct Case {
        const char* wins;
        float tableLength;
        float totalScale;
    };
    for (const Case& test : {Case{"103_5_2_2,131_20_1_12345678.9", 336 + 2 * 112, 0.8f},
                             Case{"103_5_2_999999.9", 336 + 112, 1}, Case{"103_5_2_1000000", 336 + 112, 0.8f}}) {
        const HistoryRound round =
            ReadRecord({.totalBet = 0.5, .result = fmt::format("{};{};{};", kCells, kValues, test.wins)});
        const HistoryStep& step = round.steps.at(0);
        EXPECT_EQ(step.tableLength, test.tableLength) << test.wins;
        ASSERT_TRUE(step.total) << test.wins;
        EXPECT_EQ(step.total->winScale, test.totalScale) << test.wins;
        EXPECT_EQ(step.total->bet, 0.5);
    }
    const HistoryStep step =
        ReadRecord({.result = fmt::format("{};{};103_5_2_2,131_20_1_12345678.9;", kCells, kValues)}).steps.at(0);
    EXPECT_EQ(step.lines.at(0).winWidth, 1);
    EXPECT_LT(step.lines.at(1).winWidth, 0.8f) << "a win of thirteen characters is drawn at 0.7 across";
    EXPECT_EQ(step.lines.at(1).iconScale, 0.8f);
    EXPECT_EQ(step.lines.at(0).iconScale, 1);

    EXPECT_FALSE(ReadRecord({.result = fmt::format("{};{};;", kCells, kValues)}).steps.at(0).total)
        << "a round without wins has no total row";
}

// The list's row of a free spin, a bought one too, lifts its cells over its counts; a base spin's row keeps them in
// the middle. Every board stands on the same plate.
TEST_F(JesterPrizeRiotHistory, AFreeSpinsRowLiftsItsCellsOnTheSamePlate) {
    struct Case {
        const char* free;
        float rise;
    };
    for (const Case& test : {Case{"1_3_8_8", 10.7f}, Case{"2_4_5_3", 10.7f}, Case{"", 0}}) {
        const HistoryRound round = ReadRecord({.result = fmt::format("{};{};;{}", kCells, kValues, test.free)});
        EXPECT_FLOAT_EQ(round.listRise, test.rise) << test.free;
        EXPECT_FALSE(round.free) << test.free;
    }
}

}  // namespace
}  // namespace gh::jester_prize_riot
