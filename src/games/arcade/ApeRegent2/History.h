// Reads a record, whose Result is "prize kind;main lamp;further lamps;midas multiplier;linked bonus" and whose play
// info is "odds;stakes;bonus win;jackpot win". Lamps 13 to 24 stand for the bet fields 1 to 12 as 1 to 12 do.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::ape_regent2 {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::ape_regent2
