// The win meter's count-up to a respin round's line win before the respin: a fiftieth of the line win a frame, each
// figure a whole number.
#pragma once

#include <algorithm>

#include "base/Numbers.h"

namespace gh::venom_fruit {

constexpr int kLineWinFrames = 50;

// The meter's step, as the count takes it: in single precision.
inline double LineWinStep(double lineWin) {
    return static_cast<float>(lineWin / kLineWinFrames);
}

// The next figure after `shown`: shown + step rounded to a whole number, halves to even. It never passes the line win,
// and a step too small to raise the rounded figure raises it by one.
inline double NextLineWinFigure(double shown, double step, double lineWin) {
    const double next = std::max(RoundHalfEven(shown + step), shown + 1);
    return std::min(next, lineWin);
}

}  // namespace gh::venom_fruit
