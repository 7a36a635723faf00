#include "games/slots/Wingdancer/Rules.h"

#include <gtest/gtest.h>

namespace gh::wingdancer {
namespace {

// A bet unit of 1 on eight lines: line pays are in units, full boards in eights.
Outcome Judge(const Board& board, int lines = 8, double multiplier = 1) {
    return CalAllBingoLines(board, {.totalBet = 1.0 * lines, .lines = lines, .betUnit = 1, .multiplier = multiplier});
}

double MiddleRow(int a, int b, int c) {
    const Board board = BoardFromRows({{玫瑰, 蜜蜂, 蚱蜢}, {a, b, c}, {蜘蛛, 玫瑰, 蜜蜂}});
    double pay = 0;
    for (const Win& win : Judge(board).wins) {
        pay += win.line == 1 ? win.amount : 0;
    }
    return pay;
}

TEST(WingdancerRules, PaysRunsAndMixedFlowersOnALine) {
    EXPECT_EQ(MiddleRow(藍花, 藍花, 紅花), 10);  // mixed flowers
    EXPECT_EQ(MiddleRow(紅花, 藍花, 藍花), 10);
    EXPECT_EQ(MiddleRow(藍花, 藍花, 藍花), 70);
    EXPECT_EQ(MiddleRow(蜘蛛, 藍花, 藍花), 0);
    EXPECT_EQ(MiddleRow(藍花, 蜘蛛, 藍花), 0);
    EXPECT_EQ(MiddleRow(瓢蟲, 玫瑰, 蜜蜂), 2);
    EXPECT_EQ(MiddleRow(瓢蟲, 瓢蟲, 蜜蜂), 5);
    EXPECT_EQ(MiddleRow(瓢蟲, 瓢蟲, 瓢蟲), 10);
    EXPECT_EQ(MiddleRow(Wingdancer, Wingdancer, 玫瑰), 0);  // a Wingdancer line pays only whole
    EXPECT_EQ(MiddleRow(Wingdancer, Wingdancer, Wingdancer), 80);
    EXPECT_EQ(MiddleRow(玫瑰, 玫瑰, 玫瑰), 18);
}

TEST(WingdancerRules, FullBoardsAndTheWingdancerCount) {
    struct Case {
        const char* what;
        Board board;
        int lines;
        double pay;
        int award;
    };
    const Case cases[] = {
        // Every line starts with a ladybird: six of one and two of three, and the ladybird's board at 80 x 8.
        {"ladybirds at every start", BoardFromRows({{瓢蟲, 瓢蟲, 瓢蟲}, {瓢蟲, 玫瑰, 蜜蜂}, {瓢蟲, 藍花, 紅花}}), 8,
         6 * 2 + 2 * 10 + 80 * 8, 99},
        // Eight lines of three, a board that pays nothing but its item, and the count of nine: 250 x 8.
        {"nine Wingdancers", Board(9, Wingdancer), 8, 8 * 80 + 250 * 8, 19},
        // Rows of one flower each (70, 50, 30), the other five lines mixed flowers, and nine flowers: 40 x 8.
        {"nine mixed flowers", BoardFromRows({{藍花, 藍花, 藍花}, {紅花, 紅花, 紅花}, {橘花, 橘花, 橘花}}), 8,
         70 + 50 + 30 + 5 * 10 + 40 * 8, 花全盤xAll},
        {"nine bees", Board(9, 蜜蜂), 8, 8 * 10 + 40 * 8, 89},
        // Rows of spiders, grasshoppers and bees; nothing else pays; nine insects: 15 x 8.
        {"nine mixed insects", BoardFromRows({{蜘蛛, 蜘蛛, 蜘蛛}, {蚱蜢, 蚱蜢, 蚱蜢}, {蜜蜂, 蜜蜂, 蜜蜂}}), 8,
         20 + 14 + 10 + 15 * 8, 昆蟲全盤xAll},
        // Three lines can't all win alike, but nine insects still pay: 15 x 3.
        {"nine bees on three lines", Board(9, 蜜蜂), 3, 3 * 10 + 15 * 3, 昆蟲全盤xAll},
        {"two Wingdancers anywhere",
         BoardFromRows({{Wingdancer, 玫瑰, 蜜蜂}, {蚱蜢, 藍花, 蜘蛛}, {紅花, 蜜蜂, Wingdancer}}), 8, 2 * 8, 0},
        {"one Wingdancer", BoardFromRows({{Wingdancer, 玫瑰, 蜜蜂}, {蚱蜢, 藍花, 蜘蛛}, {紅花, 蜜蜂, 玫瑰}}), 8, 0, 0},
    };
    for (const Case& each : cases) {
        const Outcome outcome = Judge(each.board, each.lines);
        EXPECT_EQ(outcome.Total(), each.pay) << each.what;
        EXPECT_EQ(OverAllAward(outcome), each.award) << each.what;
    }
    EXPECT_EQ(Judge(Board(9, 蜜蜂), 8, 4).Total(), 4 * (8 * 10 + 40 * 8));
}

TEST(WingdancerRules, ItemsGrowWithTheBetTierAndJackpotsShareByGroup) {
    constexpr double kBase = 100;
    EXPECT_EQ(BetTier(31.99, kBase), 0);
    EXPECT_EQ(BetTier(120, kBase), 2);  // 1.2 in single precision lies a little above
    EXPECT_EQ(BetTier(360, kBase), 5);  // and 3.6 a little below
    EXPECT_EQ(BetTier(359.99, kBase), 4);
    EXPECT_EQ(BetTier(1000, kBase), 5);
    EXPECT_EQ(ItemScore(*ItemOf(29), 400, kBase), 5 * 1000 * kBase);
    EXPECT_EQ(ItemScore(*ItemOf(花全盤xAll), 31, kBase), 0);
    EXPECT_EQ(ItemOf(昆蟲全盤xAll), std::nullopt);

    EXPECT_STREQ(JackpotShareOf(69, 10, kBase)->text, "X 1/8");
    EXPECT_STREQ(JackpotShareOf(69, 24, kBase)->text, "X 1/4");  // no longer below the double 0.24
    EXPECT_STREQ(JackpotShareOf(29, 24, kBase)->text, "X 1/2");  // already past the single 0.24
    EXPECT_EQ(JackpotShareOf(19, 40, kBase)->share, 1);
    EXPECT_EQ(JackpotShareOf(89, 7.9, kBase)->share, 0);
    EXPECT_EQ(JackpotShareOf(花全盤xAll, 40, kBase), std::nullopt);
}

}  // namespace
}  // namespace gh::wingdancer
