// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::prize_grizzly {

// The record is "cells;lines;scatters;free spins;mini game". A line is "number_key_pay_win", a scatter win
// "key_pay_win".
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::prize_grizzly
