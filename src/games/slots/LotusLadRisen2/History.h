// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::lotus_lad_risen2 {

// The record is "codes;line_key_multiplier_odds_win,...;kind_total_played": cells as the server's codes, line 16 for
// the all-of-a-kind award, whose key holds the symbol's code. Kind 1 is a free game, 2 a bought one. A record that
// makes no sense throws, and its row stays blank.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::lotus_lad_risen2
