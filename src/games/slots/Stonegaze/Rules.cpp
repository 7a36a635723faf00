/*
 * Turns a dealt board into its heights, ways, wins, scatters and jackpot money. AwardCal walks the
 * reels once per paying symbol and keeps the cells of each run; CashOf and WonJackpotCells then
 * read those cells rather than searching the board again. So AwardCal has to run before
 * JackpotWin, whose total is not part of the outcome's amounts. The functions share only the
 * constant grid and pay table.
 */
#include "games/slots/Stonegaze/Rules.h"

#include <algorithm>

namespace gh::stonegaze {
namespace {

// The grid has 27 cells, so a full-sized board counts as blank with at most one cell filled.
constexpr int kMostlyEmpty = 25;

// Cells past the end read as 0, so an empty vector means no cash anywhere.
double CashAt(const std::vector<double>& cash, int cell) {
    return cell < std::ssize(cash) ? cash[cell] : 0;
}

}  // namespace

// Cells are numbered from the top, reel after reel: 0-2, 3-5, 6-12, 13-19, 20-26.
const Grid kGrid = Grid::OfHeights({kLeastRows, kLeastRows, kMostRows, kMostRows, kMostRows});

// Each row gives the shortest paying run, then the pays for 3, 4 and 5 reels.
const PayTable kPays{
    {Emerald, 3, {0.2, 0.6, 2}},   {Sapphire, 3, {0.2, 0.6, 2}}, {Amethyst, 3, {0.3, 0.8, 3}}, {Ruby, 3, {0.3, 0.8, 3}},
    {Dagger, 3, {0.6, 2, 6}},      {Flute, 3, {0.6, 2, 6}},      {Hand_armor, 3, {1, 3.5, 8}}, {Shield, 3, {1, 3.5, 8}},
    {Stonegaze, 3, {0.7, 1.8, 5}}, {Logo, 3, {1.4, 4, 10}},
};

Heights HeightsOf(const Board& board) {
    const bool blank = std::ranges::count(board, None) > kMostlyEmpty;
    Heights heights{};
    for (int reel = 0; reel < kReels; ++reel) {
        int& height = heights[reel];
        height = blank ? kLeastRows : 0;
        for (int cell : kGrid.CellsOf(reel)) {
            if (cell >= std::ssize(board) || board[cell] == None) {
                break;
            }
            // The maximum keeps a blank board's three rows when a lone symbol sits at the top.
            height = std::max(height, kGrid.RowOf(cell) + 1);
        }
    }
    return heights;
}

int WaysOf(const Heights& heights) {
    int ways = 1;
    for (int height : heights) {
        ways *= height;
    }
    return ways;
}

int FreeGamesFor(int scatters) {
    if (scatters < kScattersToStart) {
        return 0;
    }
    return scatters == kScattersToStart ? 7 : scatters == kScattersToStart + 1 ? 10 : 15;
}

int LevelOf(double betUnit, const std::vector<double>& bounds) {
    // Bounds 0, 0.4, 0.4, 2, 2, 10 put a bet of 2 in level 1: level 2 needs more than 2.
    for (int level = kLevels - 1; level >= 1; --level) {
        const size_t upper = 2 * level + 1;
        if (upper < bounds.size() && bounds[upper - 1] < betUnit && betUnit <= bounds[upper]) {
            return level;
        }
    }
    return 0;
}

Outcome AwardCal(const Board& board, const std::vector<double>& cash, double totalBet) {
    Outcome outcome;
    // Relies on the enum's order: Wild and Scatter come after Logo, so neither forms a run of its
    // own.
    for (int symbol = Emerald; symbol <= Logo; ++symbol) {
        Win win{.symbol = symbol};
        for (int reel = 0; reel < kReels; ++reel) {
            int onReel = 0;
            for (int cell : kGrid.CellsOf(reel)) {
                const int held = cell < std::ssize(board) ? board[cell] : None;
                if (held == symbol || held == Wild) {
                    ++onReel;
                    win.wilds += held == Wild;
                    win.cells.push_back(cell);
                }
            }
            if (onReel == 0) {
                break;
            }
            ++win.count;
            win.ways *= onReel;
        }
        win.pay = kPays.Pay(symbol, win.count);
        if (win.pay <= 0) {
            continue;
        }
        // Cash stays outside the product: Logo at 10, bet 1, 6 ways and 18 cash gives 78.
        win.amount = win.pay * totalBet * win.ways + CashOf(win, board, cash);
        outcome.wins.push_back(std::move(win));
    }
    outcome.scatters.cells = CellsWith(board, Scatter);
    // This counts scatters in every cell, so it can exceed the last entry of upToReel.
    outcome.scatters.isWin = outcome.scatters.Count() >= kScattersToStart;
    // Counted up to each reel's third cell: the lower cells of a grown reel count for the reels after it.
    for (int reel = 0; reel < kReels; ++reel) {
        const int third = kGrid.Cell(reel, kLeastRows - 1);
        outcome.scatters.upToReel.push_back(static_cast<int>(
            std::ranges::count_if(outcome.scatters.cells, [third](int cell) { return cell <= third; })));
    }
    return outcome;
}

double CashOf(const Win& win, const Board& board, const std::vector<double>& cash) {
    double total = 0;
    for (int cell : win.cells) {
        // The index is in range because AwardCal keeps only cells that the board holds.
        if (board[cell] == win.symbol) {
            total += CashAt(cash, cell);
        }
    }
    return total;
}

Stonegaze_Jackpot JackpotAt(const std::vector<int>& jackpots, int cell) {
    const int index = cell - kFirstJackpotCell;
    if (index < 0 || index >= std::ssize(jackpots) || jackpots[index] < 1 || jackpots[index] > 4) {
        return Stonegaze_Jackpot::None;
    }
    // Skips Normal in the enum: 1 becomes Mini (2), 4 becomes Grand (5).
    return static_cast<Stonegaze_Jackpot>(jackpots[index] + 1);
}

std::vector<int> WonJackpotCells(const Outcome& outcome, const std::vector<int>& jackpots) {
    std::vector<int> cells;
    for (const Win& win : outcome.wins) {
        for (int cell : win.cells) {
            if (JackpotAt(jackpots, cell) != Stonegaze_Jackpot::None) {
                cells.push_back(cell);
            }
        }
    }
    return cells;
}

double JackpotWin(const Outcome& outcome, const std::vector<int>& jackpots, const std::vector<double>& board,
                  double betUnit) {
    double total = 0;
    for (int cell : WonJackpotCells(outcome, jackpots)) {
        // Won cells hold Mini or higher, so the unsigned subtraction cannot wrap.
        const size_t index =
            static_cast<size_t>(JackpotAt(jackpots, cell)) - static_cast<size_t>(Stonegaze_Jackpot::Mini);
        total += index < board.size() ? board[index] * betUnit : 0;
    }
    return total;
}

}  // namespace gh::stonegaze
