#include "games/slots/VenomFruit/LineWinCount.h"

#include <vector>

#include <gtest/gtest.h>

namespace gh::venom_fruit {
namespace {

std::vector<double> Figures(double lineWin) {
    std::vector<double> figures;
    const double step = LineWinStep(lineWin);
    for (double shown = 0; lineWin > shown && figures.size() < 1000;) {
        shown = NextLineWinFigure(shown, step, lineWin);
        figures.push_back(shown);
    }
    return figures;
}

TEST(VenomFruitLineWinCount, CountsInWholeStepsOfAFiftiethAFrame) {
    const std::vector<double> figures = Figures(600);
    ASSERT_EQ(figures.size(), 50u);
    EXPECT_EQ(figures.front(), 12);
    EXPECT_EQ(figures[1], 24);
    EXPECT_EQ(figures.back(), 600);
}

TEST(VenomFruitLineWinCount, RoundsHalvesToEvenAndEndsOnTheLineWin) {
    // 125 / 50 = 2.5: 2.5 -> 2, 4.5 -> 4, ... and 124 + 2.5 would round to 126, above the line win.
    const std::vector<double> figures = Figures(125);
    ASSERT_GE(figures.size(), 3u);
    EXPECT_EQ(figures[0], 2);
    EXPECT_EQ(figures[1], 4);
    EXPECT_EQ(figures[2], 6);
    EXPECT_EQ(figures.back(), 125);
    // 130 / 50 = 2.6: 3, 6 (5.6), 9 (8.6) ...
    const std::vector<double> more = Figures(130);
    EXPECT_EQ(more[0], 3);
    EXPECT_EQ(more[1], 6);
    EXPECT_EQ(more.back(), 130);
}

TEST(VenomFruitLineWinCount, ASmallLineWinStillReachesItsFigure) {
    // A step of at most a half never rounds upwards: the figure rises by one a frame.
    const std::vector<double> figures = Figures(20);
    ASSERT_EQ(figures.size(), 20u);
    EXPECT_EQ(figures.front(), 1);
    EXPECT_EQ(figures.back(), 20);
    // A line win below one is reached at once.
    EXPECT_EQ(Figures(0.4), std::vector<double>{0.4});
}

}  // namespace
}  // namespace gh::venom_fruit
