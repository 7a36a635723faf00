// How one of SunnyShoreFiesta's records becomes boards and rows: "kind;total_played;bet|step;step...", a step being
// its 49 cells "c,c,..." and, when it won, "_" and its wins "symbol,cells,odds,multiplier,win~...". The kind is 0
// for the main game, 1 for a free game and 2 for a bought one.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::sunny_shore_fiesta {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::sunny_shore_fiesta
