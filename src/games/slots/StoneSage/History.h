// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::stone_sage {

// The heist family's record; the respin's boards dim every symbol below the peach, and the awards stay in view
// beside each of them. A monkey's award is keyed a symbol below its own.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::stone_sage
