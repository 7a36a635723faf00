// Reads a past round for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::ghost_rover {

// The record is "cells!wins!type", and "!hold-and-spin game" if there was one.
HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::ghost_rover
