// Reads a record, whose Result is "prize kind;main lamp;further lamps;jackpot multiple;bonus" and whose play info is
// "odds;stakes;bonus win;bingo win;lottery win;jackpot".
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::rapidora {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::rapidora
