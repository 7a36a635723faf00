// How one of LeYunDaHao3's records becomes a board and rows:
// "cells;key_ways_odds_win,...;cell values;red,green,gold,mirror,jackpot;;bought;extra bet".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::le_yun {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::le_yun
