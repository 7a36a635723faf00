// Reads past rounds for the history window.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::jester_prize_riot {

// The record is "cells;strongroom values;wins;free game".
HistoryRound ReadRecord(const HistoryRow& row);
// A server may list a whole free game at once, under one serial number: these are its spins that are still to come,
// while a free game ran as the page was asked for.
bool IsUnplayedFreeSpin(const std::vector<HistoryRow>& page, int index);
// Notes, as a page is asked for, whether a free game runs.
void NoteFreeGameAsked();

}  // namespace gh::jester_prize_riot
