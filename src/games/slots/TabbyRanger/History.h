// How TabbyRanger's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::tabby_ranger {

// "cells;lines;spin game;jackpot;free game". A line is "number_0_odds_win"; the spin game "levels,_values,_win", its
// levels 0 for an empty cell or a boots symbol; the free game "bought_played_total". The spin game's last board, with
// the value on every boots cell, stands beside the round's cells over one table. The round that opens a free game,
// whose free part reads played 0, gets no row, though the list keeps its room: the free game's own rounds tell it.
HistoryRound ReadRecord(const HistoryRow& row);

// The spin game's last board; no reels when the record has no spin game.
HistoryBoard SpinGameBoard(const HistoryRow& row);

}  // namespace gh::tabby_ranger
