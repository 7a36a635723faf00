// What FairwayRally's history window shows of a record: "cells;L wins line_award_win,;R wins;animal_award_win,". An
// award is symbol x 10 + count; the animals' runs (awards from 90) show their picture and reels without odds or bet,
// among the lines as well as on their own.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::fairway {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::fairway
