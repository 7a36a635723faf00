// How IngotStack's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::ingot_stack {

// "cells;marks;lines;bonus;respin cells;respin lines;ingot lines;gold cells;groups": the spin's board with its scatter
// marks, its lines "line_key_unread_win_wild" and the roulette's "odds_win"; then the respin's board, lines and ingot
// awards "award_win", and the gold board with its groups "group_keys_win" apart by ':'. A line's odds are those of
// the game's own pay table.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::ingot_stack
