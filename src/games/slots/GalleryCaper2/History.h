// Reads a past round for the history window. The record is "boards;credits;awards;free game": the ids of the spin's
// board and then of each respin board, 25 apiece, all apart by ","; the value on each of their cells, 0 for none; the
// awards "line_prize_odds_win,", lines 1 to 50 the pay lines, 51 the blue thieves and 52 the red thief; and the free
// game's state, empty for a paid spin, else "kind_played_total".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::gallery_caper2 {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::gallery_caper2
