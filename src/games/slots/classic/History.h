// The start that the records of the three-by-three slots have in common.
#pragma once

#include "games/history/GameHistory.h"

namespace gh::classic {

std::string SymbolPicture(int symbol);

HistoryBoard ReadCells(const RecordText& parts);
// A row with the line's diagram and number.
HistoryLine LineRow(int line);
// Field 0, the cells, and field 1: "line_key_odds_win" for each line.
HistoryStep ReadCellsAndLines(const RecordText& parts, const HistoryRow& row);

}  // namespace gh::classic
