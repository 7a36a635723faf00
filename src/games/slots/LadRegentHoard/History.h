// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::lad_regent_hoard {

// The record is "cells;lines;scatters;free spins".
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::lad_regent_hoard
