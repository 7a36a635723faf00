// The entry that the records of ways games have for each win: "key_odds_ways_win", the key being symbol x 10 + reels.
#pragma once

#include "games/history/GameHistory.h"

namespace gh {

enum WaysField { kWaysKey, kWaysOdds, kWaysCount, kWaysWin };

HistoryLine ReadWaysWin(const RecordText& entry, const HistoryRow& row);

}  // namespace gh
