// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::nova_lounge {

// The record is "mode;total_played;spins": the mode 0 in the base game, 1 in a free game and 2 in a bought one; the
// spin and its respins joined by "~", each "cells|multiplier_|line_key_odds_win,...". A page for each spin.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::nova_lounge
