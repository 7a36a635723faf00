// How Wendimere's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::wendimere {

// "cells;line_key_odds_win_factor,...;feature", where the key is symbol x 10 + count and the factor what the line's
// multiplied wilds add up to, 1 without them. A feature round ends with "kind_award_total_played": the wheel's
// award and rounds, "2" for the quick prize, or the free spins' rounds.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::wendimere
