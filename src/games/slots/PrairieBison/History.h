// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::prairie_bison {

// The record is "cells;line_key_odds_win,...;total_played;level_played_art;jackpot".
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::prairie_bison
