// Records as the server writes them, read as the history window shows them.
#include <gmock/gmock.h>

#include "base/Strings.h"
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

// The awards come from the last written to the first: the cash boxes' total, its amount on the box, above the ways,
// which give their reels by the picture and their ways apart; then the total.
TEST(StonegazeHistory, AwardsComeLastFirstWithTheCashAmountOnItsBox) {
    for (const std::string awards : {"93_2.5_24_150,131_0_0_80"}) {
        const HistoryRound round = ReadRecord(
            {.totalBet = 10, .result = fmt::format("{};{};0,0,0;{};1;", kCells, kNoCash, awards), .bet = "10"});
        ASSERT_EQ(round.steps.size(), 1u);
        const HistoryStep& spin = round.steps[0];
        EXPECT_THAT(Labels(spin), testing::ElementsAre("", "x3")) << awards;
        EXPECT_EQ(spin.lines[0].icon, "HistoryCashBox");
        EXPECT_EQ(spin.lines[0].iconText, HistoryText(80));
        EXPECT_EQ(spin.lines[0].iconTextColor, kWhite);
        EXPECT_EQ(spin.lines[0].odds, "-");
        EXPECT_FALSE(spin.lines[0].bet);
        EXPECT_EQ(spin.lines[1].icon, "Symbol9");
        EXPECT_EQ(spin.lines[1].iconScale, 1) << "no gem";
        EXPECT_EQ(spin.lines[1].count.Str(), "NUM:24");
        EXPECT_EQ(spin.lines[1].odds, "2.5");
        EXPECT_EQ(spin.lines[1].bet, 10);
        ASSERT_TRUE(spin.total);
        EXPECT_DOUBLE_EQ(spin.total->win, 230);
        EXPECT_DOUBLE_EQ(spin.total->bet, 10);
        EXPECT_EQ(spin.board.heights, (std::vector<int>{3, 3, 6, 6, 7}));
    }
}

// The first empty entry met from the end stops the list: a trailing comma lists no award and no total, an empty entry
// between two leaves out those before it.
TEST(StonegazeHistory, AnEmptyAwardEntryEndsTheList) {
    const auto read = [](std::string_view awards) {
        return ReadRecord(
                   {.totalBet = 10, .result = fmt::format("{};{};0,0,0;{};1;", kCells, kNoCash, awards), .bet = "10"})
            .steps.at(0);
    };
    const HistoryStep trailing = read("93_2.5_24_150,131_0_0_80,");
    EXPECT_TRUE(trailing.lines.empty());
    EXPECT_FALSE(trailing.total);

    const HistoryStep between = read("93_2.5_24_150,,131_0_0_80");
    ASSERT_EQ(between.lines.size(), 1u);
    EXPECT_EQ(between.lines[0].icon, "HistoryCashBox");
    ASSERT_TRUE(between.total);
    EXPECT_DOUBLE_EQ(between.total->win, 80);
}

// A gem's ways show its picture larger; the jackpots their own pictures with no words; an entry without its code or
// its win an empty row that counts for nothing; a round that won nothing has no total.
TEST(StonegazeHistory, AwardRowsByTheirCodes) {
    const auto read = [](std::string_view awards) {
        return ReadRecord(
            {.totalBet = 10, .result = fmt::format("{};{};0,0,0;{};1;", kCells, kNoCash, awards), .bet = "10"});
    };
    const HistoryStep gems = read("45_1.50_2_3,55_1_2_2").steps.at(0);
    EXPECT_EQ(gems.lines.at(0).icon, "Symbol5");
    EXPECT_EQ(gems.lines[0].iconScale, 1);
    EXPECT_EQ(gems.lines.at(1).icon, "Symbol4");
    EXPECT_EQ(gems.lines[1].iconScale, 1.25f);
    EXPECT_EQ(gems.lines[1].label.Str(), "x5");
    EXPECT_EQ(gems.lines[1].odds, "1.5");

    const HistoryStep jackpots = read("141_0_0_1,151_0_0_2,161_0_0_3,171_0_0_4").steps.at(0);
    ASSERT_EQ(jackpots.lines.size(), 4u);
    for (int kind = 1; kind <= 4; ++kind) {
        const HistoryLine& line = jackpots.lines[4 - kind];
        EXPECT_EQ(line.icon, fmt::format("HistoryJackpot{}", kind));
        EXPECT_TRUE(line.label.IsEmpty() && line.iconText.empty() && !line.bet);
        EXPECT_EQ(line.odds, "-");
    }

    const HistoryStep broken = read("_1_2_3,93_2_4_").steps.at(0);
    ASSERT_EQ(broken.lines.size(), 2u);
    EXPECT_TRUE(broken.lines[0].blank && broken.lines[1].blank);
    EXPECT_FALSE(broken.total);
}

// A long amount is drawn narrower: the win from 10 characters, a box's cash on the small reels from 8 and on the
// large ones from 9.
TEST(StonegazeHistory, LongAmountsAreDrawnNarrower) {
    std::string values = "0,0,0,0,0,0,1234567.89";
    for (int cell = 7; cell < 27; ++cell) values += ",0";
    const HistoryRound round = ReadRecord(
        {.totalBet = 10, .result = fmt::format("{};{};0,0,0;93_2_4_1234567.89;1;", kCells, values), .bet = "10"});
    const std::string text = HistoryText(1234567.89);
    ASSERT_EQ(DecodeUtf8(text).size(), 12u) << text;
    EXPECT_FLOAT_EQ(round.steps.at(0).lines.at(0).winWidth, 0.7f);
    EXPECT_FLOAT_EQ(round.steps[0].total->winWidth, 0.7f);
    EXPECT_FLOAT_EQ(round.steps[0].board.cells.at(6).textWidth, 0.2f) << "12 characters, large";
    EXPECT_EQ(round.steps[0].board.cells[6].overlay, "HistoryCashBox");
}

// The jackpot part's entry j stands on cell 20 + j, reel 5's: its picture on the box, with no words.
TEST(StonegazeHistory, JackpotBoxesShowTheirPictures) {
    const HistoryRound round =
        ReadRecord({.totalBet = 10, .result = fmt::format("{};{};0,0,3;;1;", kCells, kNoCash), .bet = "10"});
    const std::vector<HistoryCell>& cells = round.steps.at(0).board.cells;
    ASSERT_EQ(cells.size(), 25u);
    // Reel 5's cells are the last seven drawn.
    EXPECT_EQ(cells[18 + 2].overlay, "HistoryJackpot3");
    EXPECT_TRUE(cells[20].text.empty());
    EXPECT_EQ(cells[18].overlay, "");
    EXPECT_EQ(cells[19].overlay, "");
}

// A free game's round and a bought one keep the usual plate, and the list raises their captioned picture; their
// counts are noted. The detail gives a round of another kind a plate of its own.
TEST(StonegazeHistory, FreeRoundsAreNotedOnTheUsualPlate) {
    for (const char* free : {"1_0_10_3", "2_x_3_10", "5_x_3_10"}) {
        const HistoryRound round =
            ReadRecord({.totalBet = 10, .result = fmt::format("{};{};0;;1;{}", kCells, kNoCash, free), .bet = "10"});
        EXPECT_FALSE(round.free) << free;
        EXPECT_EQ(round.note, free[0] == '1' ? "(10-3)" : "(3-10)") << free;
        EXPECT_FLOAT_EQ(round.listNoteRise, 10.7f);
        EXPECT_EQ(round.steps.at(0).free.value_or(false), free[0] == '5') << free;
        EXPECT_EQ(round.marks.size(), free[0] == '2' ? 1u : 0u) << free;
    }
}

// The value-box total is written smaller on its box from 6 characters, by a tenth a character, down to 0.4.
TEST(StonegazeHistory, ALongValueBoxTotalIsWrittenSmaller) {
    for (const auto& [win, scale] : std::vector<std::pair<double, float>>{
             {80, 1}, {100, 0.8f}, {1000, 0.6f}, {10000, 0.5f}, {100000, 0.4f}, {1000000, 0.4f}}) {
        const HistoryRound round = ReadRecord(
            {.totalBet = 10, .result = fmt::format("{};{};0,0,0;131_0_0_{};1;", kCells, kNoCash, win), .bet = "10"});
        EXPECT_FLOAT_EQ(round.steps.at(0).lines.at(0).iconTextScale, scale) << HistoryText(win);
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
        EXPECT_EQ(board.cells[4].overlay, "HistoryCashBox");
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

TEST_F(StonegazeRecordsWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::Stonegaze);
}

TEST_F(StonegazeHistoryWindow, AQueryOutAsTheWindowClosesKeepsItBusy) {
    ExpectAQueryOutAsTheWindowClosesKeepsItBusy("Stonegaze");
}

}  // namespace
}  // namespace gh::stonegaze
