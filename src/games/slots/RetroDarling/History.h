// How RetroDarling's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::retro_darling {

// "board;landing board;line_0_odds_stamps_win,...;1_played_total;stamp awards". The board is the one that paid; the
// landing board is kept and not shown. A line picked up stamps' multipliers when its factor is 2 or more; the awards
// are written on their stamps' cells.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::retro_darling
