// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "core/SysManager.h"
#include "core/store/SysPlayerController.h"
#include "engine/Scenes.h"
#include "games/slots/Stonegaze/History.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::stonegaze {
namespace {

constexpr const char* kCells = "1,2,3,4,5,6,7,8,9,1,2,3,0,4,5,6,7,8,9,0,1,2,3,4,5,6,7";
constexpr const char* kNoCash = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

std::vector<std::string> Labels(const HistoryStep& step) {
    std::vector<std::string> labels;
    for (const HistoryLine& line : step.lines) {
        labels.push_back(line.label.Str());
    }
    return labels;
}

// The awards come from the last written to the first, a trailing comma or not: the cash boxes' total, with its amount
// on the box, above the ways, which give their reels and ways.
TEST(StonegazeHistory, AwardsComeLastFirstWithTheCashAmountOnItsBox) {
    for (const std::string awards : {"93_2.5_24_150,131_0_0_80", "93_2.5_24_150,131_0_0_80,"}) {
        const HistoryRound round = ReadRecord(
            {.totalBet = 10, .result = fmt::format("{};{};0,0,0;{};1;", kCells, kNoCash, awards), .bet = "10"});
        ASSERT_EQ(round.steps.size(), 1u);
        const HistoryStep& spin = round.steps[0];
        EXPECT_THAT(Labels(spin), testing::ElementsAre(HistoryText(80), "x3  NUM:24")) << awards;
        EXPECT_EQ(spin.lines[1].icon, "Symbol9");
        EXPECT_EQ(spin.lines[1].odds, "2.5");
        EXPECT_EQ(spin.lines[0].odds, "-");
        EXPECT_FALSE(spin.lines[0].bet);
        EXPECT_EQ(spin.board.heights, (std::vector<int>{3, 3, 6, 6, 7}));
    }
}

// A free game's round and a bought one keep the usual plate; their counts are noted.
TEST(StonegazeHistory, FreeRoundsAreNotedOnTheUsualPlate) {
    for (const char* free : {"1_0_10_3", "2_x_3_10"}) {
        const HistoryRound round =
            ReadRecord({.totalBet = 10, .result = fmt::format("{};{};0;;1;{}", kCells, kNoCash, free), .bet = "10"});
        EXPECT_FALSE(round.free) << free;
        EXPECT_FALSE(round.note.empty()) << free;
    }
}

// A cell's cash is written whole as the records write amounts, not shortened as on the reels.
TEST(StonegazeHistory, CashIsWrittenWholeOnItsCell) {
    for (const double cash : {25.5, 25'000.0, 1'234'567.0}) {
        std::string values = "0,0,0,0,";
        values += fmt::format("{}", cash);
        for (int cell = 5; cell < 27; ++cell) {
            values += ",0";
        }
        const HistoryRound round =
            ReadRecord({.totalBet = 10, .result = fmt::format("{};{};0,0,0;;1;", kCells, values), .bet = "10"});
        const HistoryBoard& board = round.steps.at(0).board;
        ASSERT_EQ(board.cells.size(), 25u);
        EXPECT_EQ(board.cells[4].text, HistoryText(cash)) << cash;
        for (int cell = 0; cell < 25; ++cell) {
            EXPECT_TRUE(cell == 4 || board.cells[cell].text.empty()) << cell;
        }
    }
}

class StonegazeHistoryWindow : public HistoryWindowTest {};

class StonegazeRecordsWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("Stonegaze");
    }
};

TEST_F(StonegazeRecordsWindow, TheRoundInPlayHoldsBackTheFirstOfEveryPage) {
    ExpectTheRoundInPlayHoldsBackTheFirstOfEveryPage(GameKind::Stonegaze);
}

TEST_F(StonegazeRecordsWindow, ABusyReplyWaitsOutTheClock) {
    ExpectABusyReplyWaitsOutTheClock(GameKind::Stonegaze);
}

TEST_F(StonegazeRecordsWindow, AReplyIsDrawnAtThePageSizeChosenAsItComes) {
    ExpectAReplyIsDrawnAtThePageSizeChosenAsItComes(GameKind::Stonegaze, 125);
}

TEST_F(StonegazeRecordsWindow, ClosingStartsAgainFromToday) {
    ExpectClosingStartsAgainFromToday(GameKind::Stonegaze);
}

TEST_F(StonegazeRecordsWindow, TheMarksWaitForAFormerList) {
    ExpectTheMarksWaitForAFormerList(GameKind::Stonegaze);
}

TEST_F(StonegazeHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("Stonegaze");
}

}  // namespace
}  // namespace gh::stonegaze
