// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::stonegaze {

// The record is "cells;cash;jackpots;awards;level;free game".
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::stonegaze
