// What a board wins. The calculators fill it; the win show, the stop schedule, the dealer and the history read it.
#pragma once

#include <vector>

#include "slot/kit/rules/Grid.h"

namespace gh {

// What was wagered on a board.
struct Stake {
    double totalBet = 0;
    int lines = 1;
    double betUnit = 0;
    double multiplier = 1;  // of the running free game; 1 outside one

    double LineBet() const { return lines > 0 ? totalBet / lines : 0; }
};

// One winning line, one symbol's ways, or one cluster.
struct Win {
    int line = 0;  // counted from 1; 0 when the win lies on no line
    int symbol = 0;
    int count = 0;  // cells of a run or cluster; reels of a ways win
    int ways = 1;
    int wilds = 0;          // how many of the cells are wilds
    double pay = 0;         // the pay table's entry
    double multiplier = 1;  // what the wilds multiply it by
    double amount = 0;      // in credit
    Cells cells;
};

struct Scatters {
    Cells cells;
    std::vector<int> upToReel;  // entry r: how many lie on reels 0 to r
    bool isWin = false;
    double pay = 0;
    double amount = 0;

    int Count() const { return static_cast<int>(cells.size()); }
    // How many lie on reels 0 to `reel`; 0 before the first reel.
    int UpTo(int reel) const;
    int On(int reel) const { return UpTo(reel) - UpTo(reel - 1); }
    // The reels that show one or more: a count that takes one per reel.
    int Reels() const;
};

struct Outcome {
    std::vector<Win> wins;
    Scatters scatters;
    double extra = 0;  // whatever else the game pays with this board

    double Total() const;
    bool HasWildWin() const;
    // Every cell of every win, and of a scatter win, once and in cell order.
    Cells WinningCells() const;
};

// Finds the symbol anywhere in the window; it wins from `winsFrom` on. The caller prices it.
Scatters CountScatters(const Board& board, const Grid& grid, int symbol, int winsFrom = 3);

}  // namespace gh
