// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::linguine_rosso {

// The record is "cells;line awards;feature": the round's 15 cells; the line awards "line from 0_symbol_odds_win,";
// for a round that started a feature, "values_odds_boards": every cell's tomato value at the feature's end (15 for
// the respin game, 60 for the four-board game), what the feature won in total bets, and the boards in play.
// The detail has one page: the round's cells and the feature's boards side by side, over one table.
HistoryRound ReadRecord(const HistoryRow& row);
// The feature's boards under its name, and its win; none for a round that started no feature.
std::optional<HistoryStep> FeatureStep(const HistoryRow& row);
// A feature is still being played: the first record of every page is held back, as by the round in play; on the
// first page it would give the feature's win away.
bool FeatureInPlay();

}  // namespace gh::linguine_rosso
