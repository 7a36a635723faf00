// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::miser_frost_hoard {

// The record is "boards;values;lines;balls;mode": the round's board and, after "!", the respin's last; their ball
// values the same way; the line awards "line_odds_bet_win,"; the balls' awards "total_multiplier_bet_win," one per
// board; the mode, empty for a plain round, "1" for a respin sequence, "2" for a bought one.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::miser_frost_hoard
