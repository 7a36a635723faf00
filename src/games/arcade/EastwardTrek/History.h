// Reads a record, whose Result is "prize kind;banker, player or tie;main lamp;further lamps;linked bonus".
#pragma once

#include "games/history/GameHistory.h"
#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::eastward_trek {

HistoryRound ReadRecord(const HistoryRow& row);

// The records window, at the table and in the machine hall alike.
HistoryDescriptor RecordsWindow();

}  // namespace gh::eastward_trek
