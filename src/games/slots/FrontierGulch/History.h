// How a record of FrontierGulch reads in the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::frontier_gulch {

// "cells;lines;scatters;free game;bought game;barrels", the last two of which may be missing. A line is
// "number_key_odds_win_multiplier", the scatters and each barrel "key_odds_win"; the free and the bought game are
// "total_played". A bought game's board stands on its own plate, and its total row shows the bet of the purchase,
// its price over 100, on its first spin alone.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::frontier_gulch
