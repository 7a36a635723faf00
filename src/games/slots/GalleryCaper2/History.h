// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::gallery_caper2 {

// The heist family's record; the respin's boards dim every symbol below the blue thief.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::gallery_caper2
