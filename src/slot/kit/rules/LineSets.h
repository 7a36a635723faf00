// Line tables that more than one game plays. A game whose lines are its own keeps them beside its rules.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh {

// Five reels of three rows, cells numbered reel by reel from the top (cell = reel x 3 + row).
// The 25 lines: the three rows, the two V shapes, then the bends.
const LineTable& TwentyFiveLines5x3();
// Another 25: the rows and the V shapes, then the shallow dips and rises, then the bends.
const LineTable& TwentyFiveLinesDipsFirst5x3();
// The 15 lines: the rows, the V shapes, the bends and the zigzags.
const LineTable& FifteenLines5x3();
// The nine paths, each read from the left and then, as lines 10 to 18, from the right.
const LineTable& NinePathsBothWays5x3();

// The first `count` lines of a table: a game that plays fewer of them.
LineTable FirstLines(const LineTable& lines, int count);

// Five reels of four rows (cell = reel x 4 + row): the four rows, the bends off the rows, the V shapes and the
// zigzags.
const LineTable& TwentyFiveLines5x4();

// Five reels of five rows (cell = reel x 5 + row): the 25 lines of the rows, the zigzags and the bends.
const LineTable& TwentyFiveLines5x5();

}  // namespace gh
