// How a record of the super-wild slots reads: "cells;line_key_odds_win,...;mode_total_played", a round (a respin)
// after each "~". Mode 1 is a free game, 2 a bought spin; both show their counters. A record that does not read so
// throws, and its row stays blank.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::super_wild {

// With `plates`, a row whose last counter is not "0" stands on the free game's plate, and so do the detail's boards of
// a free game whose last counter is not 0.
HistoryRound ReadRecord(const HistoryRow& row, bool plates);

}  // namespace gh::super_wild
