// How AnchorOdyssey's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::anchor_odyssey {

// "cells;lines;scatters;free game": a line is "number_0_odds_win_wild", the scatters "key_odds_win", the free game
// "total_played". A free spin's lines read "Free × 3" under their odds, and have no bet of their own. Outside a free
// game only two scatters get a row.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::anchor_odyssey
