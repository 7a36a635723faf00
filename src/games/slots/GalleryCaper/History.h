// How GalleryCaper's records read in the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::gallery_caper {

// "cells;ruby values_ruby odds_ruby win;windows;lines;free game": the ruby values are one per cell (0 off a ruby),
// the odds what the rubies were paid at, a line "number_key_odds_win", and the free game "multiple_played_total",
// empty in the main game. A ruby of a value that the ruby art lacks shows none.
HistoryRound ReadRecord(const HistoryRow& row);
// The window: rows 125 apart, the round in play held back on every page, a busy reply waited out to the end of its
// five seconds, the close button starting the list again, and the filters back to today at each opening and closing.
HistoryDescriptor Records();

}  // namespace gh::gallery_caper
