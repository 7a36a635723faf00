/*
 * Adds up what a board has won and counts its scatters. CountScatters walks the grid reel by reel
 * and stores a running total after each reel; UpTo, On and Reels then answer from those totals
 * without the board. It leaves pay and amount at 0, so Total includes scatters only once the
 * caller has priced them.
 */
#include "slot/kit/rules/Outcome.h"

#include <algorithm>
#include <set>

namespace gh {

int Scatters::UpTo(int reel) const {
    if (reel < 0 || upToReel.empty()) {
        return 0;
    }
    // Past the last reel the final total holds: {1, 1, 3, 3} gives 3 for reel 9, so On(9) is 3 - 3
    // = 0.
    return upToReel[std::min<std::size_t>(reel, upToReel.size() - 1)];
}

int Scatters::Reels() const {
    int reels = 0;
    for (int reel = 0; reel < std::ssize(upToReel); ++reel) {
        reels += On(reel) > 0;
    }
    return reels;
}

double Outcome::Total() const {
    double total = 0;
    for (const Win& win : wins) {
        total += win.amount;
    }
    return total + scatters.amount + extra;
}

bool Outcome::HasWildWin() const {
    return std::ranges::any_of(wins, [](const Win& win) { return win.wilds > 0; });
}

Cells Outcome::WinningCells() const {
    std::set<int> cells;
    for (const Win& win : wins) {
        cells.insert(win.cells.begin(), win.cells.end());
    }
    if (scatters.isWin) {
        cells.insert(scatters.cells.begin(), scatters.cells.end());
    }
    return Cells(cells.begin(), cells.end());
}

Scatters CountScatters(const Board& board, const Grid& grid, int symbol, int winsFrom) {
    Scatters scatters;
    for (int reel = 0; reel < grid.Reels(); ++reel) {
        for (int cell : grid.CellsOf(reel)) {
            if (board.at(cell) == symbol) {
                scatters.cells.push_back(cell);
            }
        }
        scatters.upToReel.push_back(scatters.Count());
    }
    scatters.isWin = scatters.Count() >= winsFrom;
    return scatters;
}

}  // namespace gh
