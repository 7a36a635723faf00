// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::prairie_bison {

// The record is "cells;line_key_odds_win_times,...;width_reel_art_respin;jackpot;total_played".
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::prairie_bison
