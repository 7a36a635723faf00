// SunWyrm's symbols and pays, and what a board wins on its 243 ways. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Ways.h"

namespace gh::sun_wyrm {

// Ingot to Dragon have golden forms, GoldenIngot to SunWyrm, which the higher bet levels bring.
enum SunWyrm_slotName {
    Nine = 1,
    Ten,
    Jack,
    Queen,
    King,
    Ace,
    Ingot,
    Carp,
    Ship,
    Dragon,
    Golden,
    GoldenIngot,
    GoldenCarp,
    GoldenShip,
    SunWyrm,
    Scatter,
    Wild
};

constexpr int kScattersToStart = 3;
constexpr int kFreeSpins = 10;
// A way costs a twenty-fifth of the total bet; the scatter pays on the whole of it.
constexpr double kUnitsPerWay = 25;
// The server's pay table holds from the 81st entry on.
constexpr std::size_t kServerTableFrom = 81;
constexpr int kTopLevel = 5;

extern const Grid kGrid;
extern const PayTable kPays;

// Each symbol from Nine to Wild walked over adjacent reels; a wild stands in from the second reel on, for the scatter
// too, and pays as itself from the first. The scatter's run is `scatters`, the others are `wins`.
Outcome AwardCal(const Board& board, double totalBet, const PayTable& pays = kPays);

// The reels and ways that a run's cells make: the scatter's, which the outcome keeps as cells alone.
struct RunShape {
    int reels = 0;
    int ways = 0;
};
RunShape ShapeOf(const Cells& cells);

// The four mid symbols at a bet level: one more golden form for each level above the first.
std::vector<int> MidSymbolsAt(int level);

}  // namespace gh::sun_wyrm
