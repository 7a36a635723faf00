// How a BambooCubFortune record reads: "cells;line_key_odds_win_wild_free,...;key_win,...;level_win;total_played". A
// jackpot's key is 160 and its units.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::bamboo_cub {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::bamboo_cub
