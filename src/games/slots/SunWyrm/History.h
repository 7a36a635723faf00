// How one of SunWyrm's records becomes a board and rows: "cells;wins;jackpots;free spins".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::sun_wyrm {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::sun_wyrm
