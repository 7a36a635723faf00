// How GalleryCaper's records read in the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::gallery_caper {

// "cells;ruby values_ruby odds_ruby win;windows;lines;free game": the ruby values are one per cell (0 off a ruby),
// the odds what the rubies were paid at, a line "number_key_odds_win", and the free game "multiple_played_total",
// empty in the main game. A ruby of a value that the ruby art lacks shows none.
HistoryRound ReadRecord(const HistoryRow& row);
// The window, as the machine halls' in their games: rows 125 apart, the round in play held back on every page (but
// listed from the window's first opening during it), a busy reply and a closing waited out on the query's clock, the
// close button starting the list again, the filters back to today at each opening and closing, and a detail that
// names no record.
HistoryDescriptor Records();

}  // namespace gh::gallery_caper
