// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::sirocco {

// The record is "cells;line_key_odds_win,...;respins;kind_spins_multiplier", the kind 1 in a free game that was won and
// 2 in one bought. A record that makes no sense throws, and its row stays blank.
HistoryRound ReadRecord(const HistoryRow& row);
// The window: the respins side by side to drag or step through, rows 125 apart, the round in play held back on every
// page, a busy reply and a query out as the window closes waited out to the end of their five seconds, and the close
// button starting the list again.
HistoryDescriptor Records();

}  // namespace gh::sirocco
