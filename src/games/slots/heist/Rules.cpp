/*
 * Judges heist boards with functions that keep nothing between calls. A result is first cut into
 * boards and values of 25 cells, matched by index; the strongrooms found on a board then feed both
 * thief judgements, which share one sum. Line runs and scatters are worked out apart from them.
 */
#include "games/slots/heist/Rules.h"

#include <algorithm>

namespace gh::heist {

const Grid kGrid(5, 5);

// Must stay below kGrid, which its initializer reads: globals in one file are built in order. An
// entry gives one row for each reel, so {0, 1, 1, 1, 0} is cells 0, 6, 11, 16, 20.
const LineTable kLines = LinesFromRows(
    kGrid, {
               {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}, {3, 3, 3, 3, 3}, {0, 0, 0, 0, 0}, {4, 4, 4, 4, 4}, {0, 1, 1, 1, 0},
               {2, 1, 1, 1, 2}, {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {2, 3, 3, 3, 2}, {4, 3, 3, 3, 4}, {3, 2, 2, 2, 3},
               {3, 4, 4, 4, 3}, {0, 0, 1, 0, 0}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {2, 2, 1, 2, 2}, {2, 2, 3, 2, 2},
               {3, 3, 2, 3, 3}, {3, 3, 4, 3, 3}, {4, 4, 3, 4, 4}, {0, 1, 0, 1, 0}, {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1},
               {2, 1, 2, 1, 2}, {2, 3, 2, 3, 2}, {3, 2, 3, 2, 3}, {3, 4, 3, 4, 3}, {4, 3, 4, 3, 4}, {0, 1, 2, 1, 0},
               {2, 1, 0, 1, 2}, {1, 2, 3, 2, 1}, {3, 2, 1, 2, 3}, {2, 3, 4, 3, 2}, {4, 3, 2, 3, 4}, {0, 2, 0, 2, 0},
               {2, 0, 2, 0, 2}, {1, 3, 1, 3, 1}, {3, 1, 3, 1, 3}, {2, 4, 2, 4, 2}, {4, 2, 4, 2, 4}, {0, 2, 1, 2, 0},
               {2, 0, 1, 0, 2}, {1, 3, 2, 3, 1}, {3, 1, 2, 1, 3}, {2, 4, 3, 4, 2}, {4, 2, 3, 2, 4}, {1, 0, 2, 0, 1},
               {2, 1, 3, 1, 2}, {3, 2, 4, 2, 3},
           });

Win WalkHeistLine(const Board& board, const PayLine& line, const Cast& cast, WildLead lead) {
    Win run;
    if (cast.EndsLine(board.at(line.front()))) {
        return run;
    }
    run.symbol = board.at(line.front());
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (cast.EndsLine(symbol)) {
            break;
        }
        // With TakesNextSymbol, a line of wild, empty, 7, 7 gives a run of three 7s, the empty
        // cell uncounted. Once a symbol is taken, an empty cell ends the run. With PaysAsWild the
        // same line stops at one wild.
        if (lead == WildLead::TakesNextSymbol && run.symbol == cast.wild) {
            if (symbol == 0) {
                continue;
            }
            run.symbol = symbol;
        } else if (symbol != run.symbol && symbol != cast.wild) {
            break;
        }
        run.wilds += symbol == cast.wild ? 1 : 0;
        run.cells.push_back(cell);
    }
    run.count = static_cast<int>(run.cells.size());
    return run;
}

Scatters JudgeScatters(const Board& board, int scatter, int keyBase, const ServerPays& server, const PayTable& local,
                       double totalBet, double multiplier) {
    Scatters scatters = CountScatters(board, kGrid, scatter);
    if (scatters.isWin) {
        const auto served = server.find(keyBase + scatters.Count());
        // Once the server's table is large enough to be used, a key it lacks pays 0 and does not
        // fall back to `local`.
        scatters.pay = server.size() >= kServerEntriesForScatter ? (served == server.end() ? 0 : served->second)
                                                                 : local.Pay(scatter, scatters.Count());
        scatters.amount = totalBet * scatters.pay * multiplier;
    }
    return scatters;
}

std::vector<Strongroom> FindStrongrooms(const Board& board, const std::vector<double>& values, int symbol) {
    std::vector<Strongroom> found;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == symbol) {
            // A strongroom worth 0 is listed as well, so it still sets the thieves' `isWin`.
            found.push_back({cell, cell < std::ssize(values) ? values[cell] : 0});
        }
    }
    return found;
}

double SumOf(const std::vector<Strongroom>& strongrooms) {
    double sum = 0;
    for (const Strongroom& strongroom : strongrooms) {
        sum += strongroom.value;
    }
    return sum;
}

BlueThieves JudgeBlueThieves(const Board& board, const Cast& cast, const std::vector<Strongroom>& strongrooms) {
    BlueThieves thieves{.cells = CellsWith(board, cast.blue)};
    thieves.isWin = !thieves.cells.empty() && !strongrooms.empty();
    if (thieves.isWin) {
        // Values 3 and 4.5 with two thieves: each takes 7.5, 15 in all.
        thieves.each = SumOf(strongrooms);
        thieves.total = thieves.each * static_cast<double>(thieves.cells.size());
    }
    return thieves;
}

// Cells are numbered down each reel, so one less is one row up: 13 gives 13, 12, 11, 10, and 10
// gives 10, 10. The path holds at least two cells.
Cells ClimbPath(int cell) {
    Cells path{cell};
    const int row = kGrid.RowOf(cell);
    if (row == 0) {
        path.push_back(cell);
    }
    for (int above = 1; above <= row; ++above) {
        path.push_back(cell - above);
    }
    return path;
}

RedThief JudgeRedThief(const Board& board, const Cast& cast, const std::vector<Strongroom>& strongrooms,
                       bool collects) {
    RedThief thief;
    const Cells reds = CellsWith(board, cast.red);
    if (reds.empty()) {
        return thief;
    }
    // The path and `isWin` are set even when `collects` is off; only the amount then stays 0.
    thief.path = ClimbPath(reds.front());
    thief.isWin = !strongrooms.empty();
    if (thief.isWin && collects) {
        thief.amount = SumOf(strongrooms);
    }
    return thief;
}

std::vector<int> RedCellsOf(const std::vector<Board>& boards, int red) {
    std::vector<int> cells;
    for (const Board& board : boards) {
        const auto found = std::ranges::find(board, red);
        // A board without the thief still adds its entry, which keeps the list's index equal to
        // the board's.
        cells.push_back(found == board.end() ? -1 : static_cast<int>(found - board.begin()));
    }
    return cells;
}

std::vector<Board> SplitBoards(const Board& cells, int declared) {
    std::vector<Board> boards;
    // 80 cells with 4 declared give three boards. A declared count below 1 still allows one; fewer
    // than 25 cells give none.
    const int whole = std::min<int>(static_cast<int>(cells.size()) / kCells, std::max(declared, 1));
    for (int step = 0; step < whole; ++step) {
        boards.push_back(BoardAt(cells, step, kCells));
    }
    return boards;
}

std::vector<std::vector<double>> SplitValues(const std::vector<double>& values, int boards) {
    std::vector<std::vector<double>> split(boards, std::vector<double>(kCells, 0));
    // The value at index 27 goes to cell 2 of board 1; values beyond the last board are dropped.
    for (int index = 0; index < std::min<int>(std::ssize(values), boards * kCells); ++index) {
        split[index / kCells][index % kCells] = values[index];
    }
    return split;
}

}  // namespace gh::heist
