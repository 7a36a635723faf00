#include <gtest/gtest.h>

#include "games/slots/RoadRush/ResultEditor.h"

namespace gh::road_rush {
namespace {

TEST(RoadRushEditor, HandMadeBoardsArePlayedInTurnAndCanBeExchanged) {
    RoadRush_ResultEditor editor;
    RoadRush_TestResultClass wheels{.SecondLine = {{1, 方向盤}, {2, 方向盤}, {3, 方向盤}, {4, 方向盤}, {5, 方向盤}},
                                    .FirstLine = {{6, Wild}},
                                    .ThirdLine = {{15, Scatter}}};
    RoadRush_TestResultClass empty;
    editor.TestResultClass = {wheels, empty};
    const Board first = *editor.NextBoard();
    EXPECT_EQ(first[kGrid.Cell(4, 0)], 方向盤) << "cell 5 is the top of the last reel";
    EXPECT_EQ(first[kGrid.Cell(0, 1)], Wild);
    EXPECT_EQ(first[kGrid.Cell(4, 2)], Scatter);
    EXPECT_EQ(first[kGrid.Cell(1, 2)], None);
    EXPECT_EQ(editor.GameListIndex, 1);
    editor.NextBoard();
    EXPECT_EQ(editor.GameListIndex, 0) << "back to the first after the last";

    editor.lookAtPoint = {0, 1.5f};
    editor.Change();
    EXPECT_TRUE(editor.TestResultClass[0].SecondLine.empty());
    editor.lookAtPoint = {0, 2};
    editor.Change();
    EXPECT_TRUE(editor.TestResultClass[0].SecondLine.empty()) << "an entry beyond the list exchanges nothing";
    EXPECT_FALSE(RoadRush_ResultEditor().NextBoard());
}

TEST(RoadRushEditor, TheCalculatorWritesOutEachPathAndTheTotal) {
    // A top row of five wheels: five wheels once from the left, at 7 a path; nothing else.
    const std::array<int, 15> cells{方向盤, 方向盤, 方向盤, 方向盤, 方向盤, 輪胎, 活塞, 輪胎,
                                    活塞,   輪胎,   活塞,   輪胎,   活塞,   輪胎, 活塞};
    ServerPays server;
    for (int number = 1; number <= 41; ++number) server[number] = number;
    const TestCalculation result = CalCu(cells, 9, 7, PaysOf(server), [] { return 1; });
    EXPECT_EQ(result.total, 3 * 7);  // prize 3, five wheels
    EXPECT_NE(result.text.find("第2条:\n左:方向盤x5(奖项倍率：3,Wild倍率:1)=>21\n右:None(奖项倍率：0,Wild倍率:1)=>0"),
              std::string::npos)
        << result.text;
    EXPECT_NE(result.text.find("TotalWin:21"), std::string::npos);
}

// A side whose run holds a wild takes a drawn multiplier, paying or not, and writes it; the others keep 1. Top row
// 方向盤 方向盤 Wild 方向盤 骰子 on path 2: 方向盤x4 from the left, 15 x 1 x 7 = 105; the right reads 骰子 alone.
// Path 1 (the middle row) pays nothing and draws nothing.
TEST(RoadRushEditor, AWildRunTakesADrawnMultiplier) {
    const std::array<int, 15> cells{方向盤, 方向盤, Wild, 方向盤, 骰子,  // top row
                                    輪胎,   活塞,   輪胎, 活塞,   輪胎,  // middle row
                                    活塞,   輪胎,   活塞, 輪胎,   活塞};
    int draws = 0;
    const TestCalculation paid = CalCu(cells, 2, 1, kPays, [&draws] {
        ++draws;
        return 7;
    });
    EXPECT_EQ(draws, 1);
    EXPECT_DOUBLE_EQ(paid.total, 105);
    EXPECT_NE(paid.text.find("第2条:\n左:方向盤x4(奖项倍率：15,Wild倍率:7)=>105\n右:None(奖项倍率：0,Wild倍率:1)=>0\n"),
              std::string::npos)
        << paid.text;

    // Two wilds that a scatter ends pay nothing, but the side writes what it drew.
    std::array<int, 15> wilds = cells;
    wilds[0] = wilds[1] = Wild;
    wilds[2] = Scatter;
    wilds[3] = 骰子;
    const TestCalculation none = CalCu(wilds, 2, 1, kPays, [] { return 4; });
    EXPECT_NE(none.text.find("第2条:\n左:None(奖项倍率：0,Wild倍率:4)=>0\n"), std::string::npos) << none.text;
}

TEST(RoadRushEditor, TheTotalBetIsWrittenAsASingleFloatAndOnlyForAWholeNumber) {
    const std::pair<int, std::string_view> shown[][2] = {
        {{25, "6"}, {0, "150"}},          {{9, " +7 "}, {0, "63"}},              // a sign and spaces are read
        {{9, "-3"}, {0, "-27"}},          {{9, "1234567"}, {0, "1.11111E+07"}},  // seven digits, then the exponent form
        {{9, "1000000"}, {0, "9000000"}}, {{2, "2147483647"}, {0, "-2"}},        // the product wraps in 32 bits
    };
    for (const auto& [input, output] : shown) {
        EXPECT_EQ(ChangeValue(input.first, input.second), output.second) << input.second;
    }
    EXPECT_EQ(ChangeValue(25, ""), "") << "no bet: nothing to show";
    for (const std::string_view notWhole : {"-", "+", "12a", "1.5", "+-3", "2147483648"}) {
        EXPECT_EQ(ChangeValue(9, notWhole), std::nullopt) << notWhole;
    }
}

}  // namespace
}  // namespace gh::road_rush
