// How AnchorOdysseyPlus's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::anchor_odyssey_plus {

// "cells;lines;watch kinds;watch scores;watch game;watch win": a line is "number_0_odds_win", the watch game
// "watches per round_cells_bought", its lists joined with commas. A record with a watch game has a second page: the
// grid as it ended, and a row for each watch. A kind the game doesn't know gets no picture.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::anchor_odyssey_plus
