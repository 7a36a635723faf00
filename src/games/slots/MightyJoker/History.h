// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::mighty_joker {

// The record is "cells!multiplier!key_odds_ways_win,...;" for each screen of the cascade, then "kind_total_played"
// with the kind 0 for a paid round, 1 in a free game and 2 in a bought one. A page for each screen.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::mighty_joker
