// Reads a record, whose Result is "prize kind;main lamp;further lamps;midas multiplier;linked bonus" and whose play
// info is "odds;stakes;bonus win;jackpot win". Lamps 13 to 24 stand for the bet fields 1 to 12 as 1 to 12 do.
#pragma once

#include "games/history/GameHistory.h"
#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::ape_regent2 {

HistoryRound ReadRecord(const HistoryRow& row);
// The records window: the round in play holds back the first record of every page, a busy reply frees the search
// but the query's five seconds still run out, the filters go back to today, 50 rows, as the window opens and closes,
// its close button starts the list again, a reply is drawn at the page size chosen as it comes, an empty reply leaves
// the next page to ask for, the marks show at the end reached once a former list held records, and rows are 70 high.
HistoryDescriptor Records();

}  // namespace gh::ape_regent2
