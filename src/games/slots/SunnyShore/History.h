// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::sunny_shore {

// The record is "cells;line_key_odds_win,...;kind_total_played", the kind 1 for a free game won, 2 for one bought.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::sunny_shore
