// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::linguine_rosso {

// The record is "cells;line awards;feature": the round's 15 cells; the line awards "line from 0_symbol_odds_win,";
// for a round that started a feature, "values_odds_boards": every cell's tomato value at the feature's end (15 for
// the respin game, 60 for the four-board game), what the feature won in total bets, and the boards in play.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::linguine_rosso
