// Stonegaze's symbols and pays, and what a board wins: five reels of 3, 3 and 3 to 7 cells, paying on every way of
// one cell per reel from the left, times the total bet, plus the cash on the winning symbol's cells.
#pragma once

#include <array>

#include "slot/kit/rules/Grid.h"
#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::stonegaze {

enum Stonegaze_slotName {
    None,
    Emerald,
    Sapphire,
    Amethyst,
    Ruby,
    Dagger,
    Flute,
    Hand_armor,
    Shield,
    Stonegaze,
    Logo,
    Wild,
    Scatter
};
// What a cell carries besides its symbol.
enum class Stonegaze_Jackpot { None, Normal, Mini, Minor, Major, Grand };

constexpr int kReels = 5;
constexpr int kLeastRows = 3;
constexpr int kMostRows = 7;
constexpr int kFirstJackpotCell = 20;  // reel 4
constexpr int kLevels = 5;
constexpr int kScattersToStart = 3;
// Award codes of the records beyond the symbols' pay keys: the cash total, then Mini to Grand.
constexpr int kCashCode = 131;
constexpr int kMiniCode = 141;

// Every cell a reel may show; a round leaves the cells below a reel's height empty (0).
extern const Grid kGrid;
// Multiples of the total bet per way.
extern const PayTable kPays;

using Heights = std::array<int, kReels>;

// How many cells each reel shows: its symbols fill it from the top, and a reel ends at its first empty cell. A board
// that is nearly all empty (a seat without a round) shows three on every reel.
Heights HeightsOf(const Board& board);
int WaysOf(const Heights& heights);

// The free rounds that so many scatters win.
int FreeGamesFor(int scatters);

// The level, 0 to 4, of a bet unit within the ten bounds the room sends: level n when b[2n] < bet <= b[2n + 1],
// the highest first; 0 when none holds.
int LevelOf(double betUnit, const std::vector<double>& bounds);

// The ways wins, each with the cash of its symbol's own cells on the reels of its run (a wild's cash counts for
// nothing), and the scatters, which pay nothing themselves; their count up to a reel stops at its third cell.
// `cash` holds a credit value per cell, or nothing.
Outcome AwardCal(const Board& board, const std::vector<double>& cash, double totalBet);
// The cash part of a win.
double CashOf(const Win& win, const Board& board, const std::vector<double>& cash);

// The jackpot of each cell of reel 4 as the round sends it: 0 none, 1 Mini to 4 Grand.
Stonegaze_Jackpot JackpotAt(const std::vector<int>& jackpots, int cell);
// The jackpot boxes that winning ways run through, way after way: a box on several ways is won on each.
std::vector<int> WonJackpotCells(const Outcome& outcome, const std::vector<int>& jackpots);
// What they pay: the board's entry for each (Mini first), times the bet unit.
double JackpotWin(const Outcome& outcome, const std::vector<int>& jackpots, const std::vector<double>& board,
                  double betUnit);

}  // namespace gh::stonegaze
