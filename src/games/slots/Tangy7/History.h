// How a record of Tangy7 reads: "cells;marks;wins;free game;" and then, after "?", each further round of the record
// as "cells;marks;wins". A win is "key_odds_count_win"; keys from 160 on are pots. A record that does not read so
// throws, and its row stays blank.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::tangy7 {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::tangy7
