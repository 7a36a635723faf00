// How NewSkyhall's records read in the history window.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::new_skyhall {

// "cells;lines;scatters;wild factor;bought game": a line is "number_0_odds_win", the chain "0_odds_win", the factor
// "factor" and the bought game "round_rounds". Every row shows the grid's factor when it is not 1; the bought game's
// first round is totalled at the bet it was bought for.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::new_skyhall
