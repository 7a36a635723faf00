// Tangy7's symbols and pays, and what a round wins: every symbol of the first reel pays by how many reels in a row
// from the first show it or a wild; red 7s carry marks that change fruit, multiply or pay a pot. Plain code, shared
// with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"

namespace gh::tangy7 {

enum Tangy7_slotName {
    J = 1,
    Q,
    K,
    A,
    Cherry,
    Grapes,
    Lemon,
    Watermelon,
    Red7,
    Logo,
    Scatter,
    Wild,
    Wildx2,
    Wildx3,
    Wildx4,
    MINI,
    SMALL,
    MEDIUM,
    BIG,
    GRAND,
};

constexpr int kCells = 20;
constexpr int kRows = 4;
constexpr int kPots = 5;  // MINI to GRAND
constexpr int kFewestScatters = 3;

extern const Grid kGrid;
// Times the line bet, by the symbol and the reels in a row.
extern const PayTable kPays;

bool IsFruit(int symbol);
bool IsWild(int symbol);
bool IsPot(int symbol);
// The wild's weight on its reel: 1 to 4.
int WildWeight(int symbol);

// The award of one symbol of the first reel.
struct SymbolAward {
    int symbol = 0;
    Cells cells;   // that hold it or a wild, reel by reel
    Cells marked;  // of those, the ones whose mark is a fruit or a wild multiplier
    Cells pots;    // the ones whose mark is a pot
    std::array<int, 5> axisCount{};
    int reels = 0;
    double amount = 0;
};

// What a round's final symbols and their marks win, at this line bet and free-game multiplier.
std::vector<SymbolAward> AwardCal(const Board& symbols, const Board& marks, double lineBet, int multiplier = 1);

// The red 7s of the first page that stand on a fruit mark, and the cells of the fruit that they change.
struct Red7Change {
    Cells red7_Position;
    Cells change_Position;
};
Red7Change Red7Cal(const Board& page, const Board& marks);
// The page with the fruit that its red 7s mark turned into red 7s: the final symbols of a change.
Board Changed(const Board& page, const Board& marks);

// Reel 1 of the page shows four red 7s: respins follow.
bool RespinsFrom(const Board& page);

// For reel r, the scatters on reels 0 to r.
std::array<int, 5> ScatterAxis(const Board& symbols);

// Free games for 3, 4 or 5 scatters.
int FreeSpinsFor(int scatters);

}  // namespace gh::tangy7
