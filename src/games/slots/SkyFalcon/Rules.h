// The rules of SkyFalcon: 1024 ways over five reels of four, from the left. A way pays its symbol's odds for the reels
// it runs over, times the number of ways, times the bet unit; the wild and the bomb wild stand in for every symbol.
// Scatters mark the rows along which an airplane strike turns the cells into those of a second board.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::sky_falcon {

enum SkyFalcon_slotName {
    AircraftCarrier = 1,
    Helicopter,
    Drone,
    Missile,
    Logo,
    Radar,
    Helmet,
    A,
    K,
    Q,
    J,
    Scatter,
    Wild,
    Boom_Wild,
    Wild_Row,
};

// The bought series has ten spins.
inline constexpr int kSeriesSpins = 10;

extern const Grid kGrid;
// Odds by the number of reels a way runs over: eleven symbols, counts 0 to 5.
extern const PayTable kPays;

// One record per cell of reel 1, in row order, as the presentation reads them. A symbol that an earlier cell of
// reel 1 holds already gets a record of no reels and odds 1. `pay` holds the bare odds.
struct WayRecord {
    int symbol = 0;
    int count = 0;          // reels run over, from reel 1
    int ways = 0;           // the product of the matches per reel, when it pays
    double pay = 1;         // the table's odds; 1 for a repeated symbol
    std::vector<int> cols;  // matches per reel, up to the first reel without one
    Cells cells;            // the matched cells, reel by reel
};
std::vector<WayRecord> WaysOf(const Board& board);

// What the board pays at this bet unit: each record with odds above 0 and reels run over, bet unit x odds x ways.
Outcome Evaluate(const Board& board, double betUnit);

// The rows that hold a scatter; each gets an airplane.
std::vector<int> StrikeRows(const Board& board);
// The first scatter of each reel, or -1: the cells that a strike in a bought game bombs.
std::vector<int> FirstScatters(const Board& board);
// Boom wilds per reel.
std::vector<int> BoomsPerReel(const Board& board);

}  // namespace gh::sky_falcon
