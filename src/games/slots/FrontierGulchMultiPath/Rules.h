// FrontierGulchMultiPath's symbols and pays, and what a board wins: six reels of 2 to 7 cells, whose heights multiply
// into the ways. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Ways.h"

namespace gh::frontier_gulch_multi_path {

enum FrontierGulchMultiPath_slotName {
    None,
    J,
    Q,
    K,
    A,
    Exploder,
    Pistol,
    Purse,
    CowboyF,  // the four framed figures
    CowboyH,
    CowboyO,
    Sheriff,
    BadgeX2,  // wilds that count 2, 3 and 5 on their reel
    BadgeX3,
    BadgeX5,
    Scatter,
    // A symbol with a scatter mark: it counts as a scatter, and makes ways of its own under its base symbol's pays.
    ScatterJ = J + 20,
    ScatterQ,
    ScatterK,
    ScatterA,
    ScatterExploder,
    ScatterPistol,
    ScatterPurse,
    ScatterCowboyF,
    ScatterCowboyH,
    ScatterCowboyO,
    ScatterSheriff,
};

constexpr int kReels = 6;
constexpr int kRows = 7;  // cells a reel has room for; cell = reel x 7 + row, each reel from the top
constexpr int kLowest = 2;
constexpr int kScatterMark = 20;
constexpr int kScattersToStart = 3;
constexpr int kScattersToExtend = 2;  // in a free game

extern const Grid kGrid;
// Way pays times the bet per line, and scatter pays (by the number of scatters) times the total bet.
extern const PayTable kPays;

constexpr bool IsBadge(int symbol) {
    return symbol >= BadgeX2 && symbol <= BadgeX5;
}
constexpr bool IsMarked(int symbol) {
    return symbol > kScatterMark && symbol <= ScatterSheriff;
}
constexpr bool CountsAsScatter(int symbol) {
    return symbol == Scatter || IsMarked(symbol);
}
// The symbol whose picture and pays a cell has.
constexpr int BaseOf(int symbol) {
    return IsMarked(symbol) ? symbol - kScatterMark : symbol;
}

// A reel ends at its first empty cell.
int HeightOf(const Board& board, int reel);
std::vector<int> Heights(const Board& board);
// The product of the heights; 0 when a reel is empty.
int WaysOf(const Board& board);

// Ways from each symbol of the first reel, times the free game's multiplier; scatters pay only outside a free game.
Outcome AwardCal(const Board& board, const Stake& stake, bool inFreeGame);

}  // namespace gh::frontier_gulch_multi_path
