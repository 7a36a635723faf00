#include "games/slots/MiserFrostHoard/History.h"

#include <gtest/gtest.h>

#include "core/Stores.h"

#include "games/slots/MiserFrostHoard/BallFont.h"
#include "games/slots/MiserFrostHoard/Rules.h"
#include "tests/support/ClientTest.h"
#include "tests/support/HistoryWindowTest.h"

namespace gh::miser_frost_hoard {
namespace {

// A respin ball on cell 0, balls valued 1 and 5 on cells 1 and 2, stars on cells 3 to 5.
constexpr std::string_view kBoard = "13,11,11,12,12,12,1,2,3,4,5,6,7,8,9";
constexpr std::string_view kValues = "4,1,5,0,0,0,0,0,0,0,0,0,0,0,0";

// The records are read in the player's language.
class MiserFrostHoardHistory : public ClientTest {
protected:
    void SetUp() override { SignIn(); }
};

HistoryRound Read(std::string_view rest, bool respin = false) {
    const std::string cells = respin ? fmt::format("{}!{}", kBoard, kBoard) : std::string(kBoard);
    const std::string values = respin ? fmt::format("{}!{}", kValues, kValues) : std::string(kValues);
    return ReadRecord({.totalBet = 50, .result = fmt::format("{};{};{}", cells, values, rest), .bet = "2"});
}

TEST_F(MiserFrostHoardHistory, ValuesStandOnTheBallsAndTheRespinGridsStarsShowTheirCount) {
    const HistoryRound round = Read(";;1", true);
    ASSERT_EQ(round.steps.size(), 2u);
    const HistoryBoard& first = round.steps[0].board;
    EXPECT_EQ(first.cells.at(0).text, "") << "no value on the round's own respin ball";
    EXPECT_EQ(first.cells.at(1).text, "x1");
    EXPECT_EQ(first.cells.at(2).text, "x5");
    EXPECT_EQ(first.cells.at(3).sprite, "Symbol12");
    const HistoryBoard& second = round.steps[1].board;
    EXPECT_EQ(second.cells.at(0).text, "x4") << "the respin grid writes every value";
    EXPECT_EQ(second.cells.at(3).sprite, "HistoryAllWinStar3") << "three stars";
    EXPECT_TRUE(round.free);
}

TEST_F(MiserFrostHoardHistory, LinesAndBallsHaveNoBetAndOneTotalOfTheRound) {
    const HistoryRound round = Read("25_1.6_0_3.2,;4_5_0_1000,;");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].odds, "1.6");
    EXPECT_FALSE(lines[0].bet);
    EXPECT_EQ(lines[1].label, Phrase("x4"));
    EXPECT_EQ(lines[1].odds, "20") << "ball total times the multiplier";
    EXPECT_FALSE(lines[1].bet);
    EXPECT_EQ(lines[1].badges, std::vector<std::string>{"HistoryAllWinStar3"});
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_DOUBLE_EQ(round.steps[0].total->win, 1003.2);
    EXPECT_EQ(round.steps[0].total->bet, 50);
    EXPECT_FALSE(round.free);

    // With a second section of line awards the total stands under the respin grid, without a bet.
    const HistoryRound respun = Read("25_1.6_0_3.2,!;,4_1_0_200;1", true);
    EXPECT_FALSE(respun.steps.at(0).total);
    ASSERT_TRUE(respun.steps.at(1).total);
    EXPECT_DOUBLE_EQ(respun.steps[1].total->win, 203.2);
    EXPECT_EQ(respun.steps[1].total->bet, 0);
    EXPECT_TRUE(respun.steps[1].lines.at(0).badges.empty()) << "a multiplier of 1 has no star";

    EXPECT_FALSE(Read(";;").steps.at(0).total) << "a round without wins";

    // A respin round's ball award on the respin grid: the one total stands under the round's grid, and the respin
    // grid's list has none of its own.
    const HistoryRound balls = Read("25_1.6_0_3.2,;,4_5_0_1000;1", true);
    EXPECT_FALSE(balls.steps.at(0).untotalled);
    ASSERT_TRUE(balls.steps[0].total);
    EXPECT_DOUBLE_EQ(balls.steps[0].total->win, 1003.2);
    EXPECT_TRUE(balls.steps.at(1).untotalled);
    EXPECT_EQ(balls.steps[1].lines.size(), 1u);
    EXPECT_EQ(respun.marks, std::vector<Phrase>{}) << "the detail writes the caption on the respin grid alone";
    EXPECT_EQ(respun.listNote, Tr("history.respin").Str());
    EXPECT_EQ(respun.steps.at(1).title, Tr("history.respin"));
}

// A line row names its line by its picture alone; the grids' pager has its two arrows and no count; the list's reel
// picture rises beside its caption; a ball's value takes the look of its range.
TEST_F(MiserFrostHoardHistory, LinesByPictureArrowsAloneAndValuesInTheirRangesLook) {
    const HistoryRound round = Read("25_1.6_0_3.2,;;1", true);
    const HistoryLine& line = round.steps.at(0).lines.at(0);
    EXPECT_TRUE(line.label.IsEmpty());
    EXPECT_FALSE(line.path.empty());
    EXPECT_TRUE(round.stepsUnnumbered);
    EXPECT_FLOAT_EQ(round.listNoteRise, 10.7f);
    const HistoryBoard& board = round.steps[0].board;
    EXPECT_EQ(board.cells.at(1).textColor, NumSelect(1)->foot) << "x1";
    EXPECT_EQ(board.cells.at(2).textColor, NumSelect(5)->foot) << "x5";
    EXPECT_NE(NumSelect(1)->foot, NumSelect(5)->foot);
}

// A long ball total is drawn narrower: from 4 characters, and again from 5.
TEST_F(MiserFrostHoardHistory, ALongBallTotalIsDrawnNarrower) {
    for (const auto& [total, width] : std::vector<std::pair<int, float>>{{99, 1}, {100, 0.7f}, {1000, 0.6f}}) {
        const HistoryRound round = Read(fmt::format(";{}_2_0_5;", total));
        EXPECT_FLOAT_EQ(round.steps.at(0).lines.at(0).labelWidth, width) << total;
    }
}

// The detail's grids keep their plate for a respin round and a bought one, and take one of their own for a mode of
// another kind; the respin grid's caption comes with a mode alone.
TEST_F(MiserFrostHoardHistory, TheDetailsPlateAndCaptionGoByTheMode) {
    for (const auto& [mode, own] : std::vector<std::pair<std::string, bool>>{{"1", false}, {"2", false}, {"7", true}}) {
        const HistoryRound round = Read(";;" + mode, true);
        ASSERT_EQ(round.steps.size(), 2u);
        EXPECT_EQ(round.steps[0].free, std::optional(own)) << mode;
        EXPECT_EQ(round.steps[1].free, std::optional(own)) << mode;
        EXPECT_EQ(round.steps[1].title, Tr("history.respin")) << mode;
        EXPECT_TRUE(round.free) << "the list's row shows its respin background";
    }
    EXPECT_TRUE(Read(";;", true).steps.at(1).title.IsEmpty());
}

// The five looks of a ball's value: 1 or 2, 3 to 9, 10 to 19, 20 to 99, 100 and more; none below 1.
TEST(MiserFrostHoardBallFont, EachRangeHasItsLook) {
    EXPECT_FALSE(NumSelect(0));
    const std::vector<std::vector<int>> ranges{{1, 2}, {3, 9}, {10, 19}, {20, 99}, {100, 5000}};
    std::vector<Color> looks;
    for (const std::vector<int>& range : ranges) {
        EXPECT_EQ(NumSelect(range.front())->foot, NumSelect(range.back())->foot) << range.front();
        looks.push_back(NumSelect(range.front())->foot);
    }
    for (std::size_t look = 1; look < looks.size(); ++look) {
        EXPECT_NE(looks[look], looks[look - 1]) << ranges[look].front();
    }
}

// The odds are written as a number, and an entry that lacks a field it needs takes an empty row and adds nothing.
TEST_F(MiserFrostHoardHistory, OddsReadAsNumbersAndIncompleteEntriesGiveEmptyRows) {
    const HistoryRound round = Read("3_1.60_0_4,_2_0_9,5_2__1;4_5__1000;");
    const std::vector<HistoryLine>& lines = round.steps.at(0).lines;
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].odds, "1.6");
    for (const int empty : {1, 2, 3}) {
        EXPECT_TRUE(lines[empty].blank) << "row " << empty;
    }
    ASSERT_TRUE(round.steps[0].total);
    EXPECT_DOUBLE_EQ(round.steps[0].total->win, 4);

    // A ball entry without a total keeps its ball and star, writes no figure, and still counts into the total.
    const HistoryRound noTotal = Read(";0_5_0_7;");
    const HistoryLine& ball = noTotal.steps.at(0).lines.at(0);
    EXPECT_EQ(ball.icon, "Symbol11");
    EXPECT_EQ(ball.badges, std::vector<std::string>{"HistoryAllWinStar3"});
    EXPECT_TRUE(ball.label.IsEmpty() && ball.odds.empty() && !ball.win);
    ASSERT_TRUE(noTotal.steps[0].total);
    EXPECT_DOUBLE_EQ(noTotal.steps[0].total->win, 7);
}

// A long win is drawn narrower from ten characters: in the player's money an amount runs 9, 10 or 12 long.
TEST_F(MiserFrostHoardHistory, ALongWinIsDrawnNarrower) {
    const auto widthOf = [](double win) {
        const HistoryRound round = Read(fmt::format("1_1_0_{},;;", win));
        return std::pair{round.steps.at(0).lines.at(0).winWidth, round.steps[0].total->winWidth};
    };
    for (const auto& [win, width] : std::vector<std::pair<double, float>>{
             {12345.67, 1}, {123456.78, 0.9f}, {1234567.89, 0.7f}, {1234567.8, 0.7f}, {100000, 0.9f}}) {
        const std::string text = UserInterfaceInfo().HistoryConvertRatioForText(win);
        EXPECT_EQ(widthOf(win), std::pair(width, width)) << text;
    }
}

class MiserFrostHoardRecordsWindow : public HistoryWindowTest {
protected:
    void SetUp() override {
        SignIn();
        Enter("MiserFrostHoard");
    }
};

TEST_F(MiserFrostHoardRecordsWindow, AReplyThatCameWhileClosedCountsAsTheFormerList) {
    ExpectAReplyThatCameWhileClosedCountsAsTheFormerList(GameKind::MiserFrostHoard);
}

}  // namespace
}  // namespace gh::miser_frost_hoard
