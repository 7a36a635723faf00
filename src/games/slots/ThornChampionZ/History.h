// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::thorn_champion {

// The record is "cells!free-game numbers of the cells!ways!rose cells!rose totals;kind_a_b": the ways are
// "code_count_odds_win", a rose cell "cell_code_value", a rose total "code_win"; the kind is empty for a plain round,
// 1 in a free game and 2 in a bought one.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::thorn_champion
