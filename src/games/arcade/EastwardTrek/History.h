// Reads a record, whose Result is "prize kind;banker, player or tie;main lamp;further lamps;linked bonus".
#pragma once

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::eastward_trek {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::eastward_trek
