// Reads a record, whose Result is "first places;second places;jackpot multiple" and whose PlayInfo is "odds steps;
// stakes;jackpot win", the pairs in ascending order.
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::grand_gallop {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::grand_gallop
