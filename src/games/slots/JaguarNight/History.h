// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::jaguar_night {

// The record is "cells;line_key_odds_win_panthers,...;key_moons_win;total_played".
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::jaguar_night
