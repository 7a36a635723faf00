// Pay lines: the stock walkers, and the loop that judges every played line with one of them or with a game's own.
#pragma once

#include <functional>
#include <vector>

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"
#include "slot/kit/rules/Symbols.h"

namespace gh {

// The cells of a line in reading order; entry n - 1 of a table is line n.
using PayLine = Cells;
using LineTable = std::vector<PayLine>;

// A table from the row that each line takes on each reel.
LineTable LinesFromRows(const Grid& grid, const std::vector<std::vector<int>>& rows);
// The row that the line takes on each reel, or -1: how the history draws a line.
std::vector<int> RowsOf(const Grid& grid, const PayLine& line);
// The lines, then the same paths read from the right.
LineTable BothWays(const LineTable& lines);

// The longest start of the line made of wilds and one other symbol; leading wilds count for the symbol after them.
// A run of wilds alone has the first wild of `roles` as its symbol. Fills symbol, count, wilds, multiplier and cells.
Win WalkLine(const Board& board, const PayLine& line, const SymbolRoles& roles);

// The run that the line's first cell decides: its symbol, and the same symbol or wilds after it. A line that starts on
// a wild, a scatter or an empty cell has no run; a wild only follows.
Win WalkFromFirst(const Board& board, const PayLine& line, const SymbolRoles& roles);

// As WalkLine, but the leading wilds pay as a run of their own when that pays more. Also fills pay.
Win WalkBestRun(const Board& board, const PayLine& line, const SymbolRoles& roles, const PayTable& pays);

// Walks and prices one line. A win whose amount stays 0 is dropped.
using LineJudge = std::function<Win(const PayLine& line)>;

// Judges lines 1 to `played` and numbers the wins.
std::vector<Win> JudgeLines(const LineTable& lines, int played, const LineJudge& judge);

// The usual game: WalkLine on the played lines, paying wild multiplier x line bet x pay x free-game multiplier.
std::vector<Win> LineWins(const Board& board, const LineTable& lines, const SymbolRoles& roles, const PayTable& pays,
                          const Stake& stake);

}  // namespace gh
