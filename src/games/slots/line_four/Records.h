// The records window of the four games of the line: a search at a time, waited out for five seconds, also through a
// closing; the round in play holds back the first record of every page, its row's room kept, but for the round during
// which the window first opens; the pages turn at the size last drawn, and the next page goes on from an empty page
// to the first one the server reported; and a button puts the period and the page size back.
#pragma once

#include "games/history/GameHistory.h"

namespace gh {

HistoryDescriptor LineFourRecords(std::function<HistoryRound(const HistoryRow& row)> read, float rowHeight = 125);

}  // namespace gh
