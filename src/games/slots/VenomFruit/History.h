// How VenomFruit's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::venom_fruit {

// "cells;lines;free game;bought game;reverse board;respin board;apples", the last three may be missing. A line is
// "number_0_odds_win", the free game "played_total", the bought game "rounds left_round", the apples
// "odds_win_multipliers". The apples' multipliers are written on their cells; a second page shows the board after the
// respin or the reverse game, its apples lit and the rest dimmed.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::venom_fruit
