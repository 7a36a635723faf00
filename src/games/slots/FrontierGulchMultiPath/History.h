// How one of FrontierGulchMultiPath's records becomes boards and rows: "reels;awards;free game", the reels "c,c_c,c,c"
// from the top of each, the awards "key_ways_odds_win", the free game "mode_total_played"; the spins of a round that
// holds more follow, each after a "~" as "reels;awards".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::frontier_gulch_multi_path {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::frontier_gulch_multi_path
