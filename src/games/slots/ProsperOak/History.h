// How one of ProsperOak's records becomes a board and rows: "cells;ways wins;jackpot;scatter;free game".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::prosper_oak {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::prosper_oak
