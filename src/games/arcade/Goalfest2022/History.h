// Reads a record, whose Result is "prize kind;main lamp;further lamps;odds of all prizes" and whose play info is
// "odds;stakes". Lamps 13 to 24 stand for the bet fields 1 to 12 as 1 to 12 do.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::goalfest2022 {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::goalfest2022
