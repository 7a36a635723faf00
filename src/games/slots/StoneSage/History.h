// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::stone_sage {

// The heist family's record; the respin's boards dim every symbol below the peach.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::stone_sage
