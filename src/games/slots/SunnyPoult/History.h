// How one of SunnyPoult's records becomes a board and rows: "cells;wins;straight;jackpot;free spins".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::sunny_poult {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::sunny_poult
