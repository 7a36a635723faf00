// FrontierGulch's symbols, lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::frontier_gulch {

enum FGR_slotName {
    Jack = 1,
    Queen,
    King,
    Ace,
    Dynamite,
    Horses,
    Revolver,
    Purse,
    Wanted,
    Scatter,
    Wildx1,
    Wildx2,
    Wildx4,
    Wildx8,
    BarrelMini,  // the barrels are wild too, and each has a prize
    BarrelSmall,
    BarrelMedium,
    BarrelLarge,
    BarrelUltra,
};

constexpr int kBarrelSizes = 5;
// The pay keys of the smallest barrel: outside a bought game, and in one.
constexpr int kBarrelKey = 150;
constexpr int kBoughtBarrelKey = 160;
// A feature has so many spins, and those on the coin that is shot.
constexpr int kBaseSpins = 3;
constexpr std::array kCoinSpins{3, 6, 9};

// Times the total bet, by size; then the same for a bought game.
using BarrelOdds = std::array<int, 2 * kBarrelSizes>;
constexpr BarrelOdds kFirstBarrelOdds{80, 150, 300, 500, 800, 80, 150, 300, 500, 800};

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet, the scatter times the total bet.
extern const PayTable kPays;

struct Award {
    Outcome outcome;  // its `extra` is the barrels' prizes
    // Each barrel in a run of three or more, once: its symbol, pay, amount and cell.
    std::vector<Win> barrels;
};

Award 對獎規則試算(const Board& board, const Stake& stake, const BarrelOdds& odds, bool bought);

// The spins the coins reveal, with the three shown: 12, else 9, else 6, when either the bought game's rest or the free
// game's total holds it; 0 when neither does.
int CoinSpins(int indepGameRest, int freeGameTotal);
// What the three coins show, from the top, when coin `shot` (from 0) was hit and the feature has `spins`. The draw, 0
// to 9, places the two others: from 5 up the lower comes first from the top, but for the bottom coin shot; below 5
// the other way round. All 0 for a number of spins that no coin gives.
constexpr int kCoinDraws = 10;
std::array<int, 3> CoinValues(int spins, int shot, int draw);

}  // namespace gh::frontier_gulch
