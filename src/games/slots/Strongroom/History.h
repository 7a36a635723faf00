// How Strongroom's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::strongroom {

// "cells;line_0_odds_win,...;bonus boards;bonus lines;played_left". The bonus boards are three parts joined by "/",
// each empty or "spin:cells:award"; the bonus lines the same, each "spin:line_key_odds_win_wilds,..." where the key
// is symbol x 10 + count. A bought bonus game notes its round.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::strongroom
