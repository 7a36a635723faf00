// What Q12Prize's history window shows of a record: "twelve cells;line_x_odd_win_bonus,;award_x_win_tier,". A line's
// odd is its pay before the row's bonus, and a bonus other than 0 means the row's bonus cell matched: the odds read
// with " x5". A whole-grid award pays its rate on the total bet, and its tier, the multiplier from the rows that
// matched, adds a row of its own with the rest of the win.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::q12prize {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::q12prize
