// How a record of the super-wild slots reads: "cells;line_key_odds_win,...;mode_total_played", a round after each
// "~". Mode 1 is a free game, 2 a bought spin. A record that does not read so throws, and its row stays blank.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::super_wild {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::super_wild
