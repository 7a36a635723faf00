#include "games/slots/classic/Rules.h"

#include <iterator>
#include <numeric>
#include <set>

namespace gh::classic {

const Grid& ThreeByThree() {
    static const Grid grid(kSide, kSide);
    return grid;
}

const LineTable& EightLines() {
    // Cells are numbered down each column in turn, so {1, 4, 7} is the middle row and {0, 1, 2}
    // the first column.
    static const LineTable lines{{1, 4, 7}, {0, 3, 6}, {2, 5, 8}, {0, 4, 8},
                                 {2, 4, 6}, {0, 1, 2}, {3, 4, 5}, {6, 7, 8}};
    return lines;
}

bool IsIn(int symbol, const Group& group) {
    return std::ranges::count(group, symbol) > 0;
}

Cells CellsIn(const Board& board, const Group& group) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (IsIn(board[cell], group)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

bool AllIn(const Board& board, const Group& group) {
    // An empty board passes, as zero equals zero.
    return CellsIn(board, group).size() == board.size();
}

bool AllAlike(const Board& board) {
    return LeadingRun(board) == std::ssize(board);
}

bool AllDifferent(const Board& board) {
    return std::set(board.begin(), board.end()).size() == board.size();
}

Cells AllCells() {
    Cells cells(kCellCount);
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

Board Along(const Board& board, const PayLine& line) {
    Board symbols;
    for (int cell : line) {
        symbols.push_back(board.at(cell));
    }
    return symbols;
}

int LeadingRun(const Board& symbols) {
    // On an empty board the predicate never runs, so front() is not touched and the run is 0.
    const auto other = std::ranges::find_if(symbols, [&](int symbol) { return symbol != symbols.front(); });
    return static_cast<int>(other - symbols.begin());
}

bool Reaches(double bet, double limit) {
    constexpr double kNoise = 1e-9;
    // The tolerance scales with the limit: for 100, a bet from about 99.9999999 counts.
    return bet >= limit * (1 - kNoise);
}

Win LineAward(const PayLine& line, int symbol, int count, double pay, const Stake& stake) {
    return {.symbol = symbol,
            .count = count,
            .pay = pay,
            .amount = pay * stake.betUnit,
            .cells = Cells(line.begin(), line.begin() + count)};
}

Win BoardAward(int key, Cells cells, double pay, double amount) {
    // Counted before the cells are moved away below.
    const int count = static_cast<int>(cells.size());
    return {.symbol = key, .count = count, .pay = pay, .amount = amount, .cells = std::move(cells)};
}

std::vector<Win> BoardAwards(const Outcome& outcome) {
    std::vector<Win> awards;
    std::ranges::copy_if(outcome.wins, std::back_inserter(awards), [](const Win& win) { return win.line == 0; });
    return awards;
}

}  // namespace gh::classic
