// AbyssHexer's symbols, lines and pays, and what a grid wins: its lines, its scatters and its orbs. Plain code,
// shared with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::abyss_hexer {

enum AbyssHexer_slotName {
    J = 1,
    Q,
    K,
    A,
    Princet,
    Princess,
    Witch,
    Logo,
    Wild,
    Scatter,
    BBall,  // an orb, with a multiplier
    PBall,  // the purple orb
};

constexpr int kCells = 15;
// More orbs than this, or a purple orb, start the orb feature.
constexpr int kMostPlainOrbs = 5;
constexpr int kAddValues = 3;  // the extra reel adds these to every orb
constexpr int kLargestMultiplier = 100;
constexpr int kFewestScatters = 3;
// The award lines of a record beyond the 25 pay lines: the orb feature, with a purple orb or without.
constexpr int kOrbAwardLine = 26;
constexpr int kPurpleAwardLine = 27;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet.
extern const PayTable kPays;

bool IsOrb(int symbol);

// The line wins of one grid at the stake; a free spin's multiplier is the stake's.
Outcome Evaluate(const Board& grid, const Stake& stake);

// The orbs of a grid: for each, its cell, its multiplier and, in a round of the orb feature, its multiplier after the
// extra reel (the 15 entries after the grid's own).
struct Orbs {
    struct Orb {
        int cell = 0;
        int multiplier = 0;
        std::optional<int> after;
    };
    std::vector<Orb> orbPositionRate;
    int purplePostion = -1;  // the last purple orb
    int maxRate = 0;         // of the multipliers after the extra reel
    int countRate = 0;       // their sum

    int orbCount() const { return static_cast<int>(orbPositionRate.size()); }
    bool StartsFeature() const { return orbCount() > kMostPlainOrbs || purplePostion >= 0; }
};
Orbs OrbCal(const Board& grid, const std::vector<int>& multipliers);

// Entry r: the scatters on reels 0 to r.
std::array<int, 5> ScatterAxis(const Board& grid);

// 7, 12 or 20 free games for 3, 4 or 5 scatters.
int FreeSpinsFor(int scatters);

// The size of a multiplier's figures: 0 below 3, then 3 to 5, 6 to 9, 10 to 29, 30 and more.
int SizeClass(int multiplier);
// The same for the orbs' total, whose figures stay a size smaller from 30 to 49.
int TotalSizeClass(int multiplier);

}  // namespace gh::abyss_hexer
