// DuchessBloom's symbols, lines and pays, and what a screen wins: its lines, its scatters and its roses. Plain code,
// shared with the dealer.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::duchess_bloom {

enum DuchessBloom_slotName {
    Q = 1,
    K,
    A,
    Witch,
    Beast,
    Beauty,
    Logo,
    Wild,
    Scatter,
    Hight,    // a rose, with a multiplier
    Respin,   // a rose that rolls the reels again
    Hight_s,  // the gold rose, which brings the gold-rose award
};

constexpr int kCellsPerScreen = 15;
constexpr int kFewestRoseReels = 3;
// Roses on the run that the gold rose turns gold take the pool of their count from this many on.
constexpr int kFewestPoolRoses = 5;
constexpr int kPoolCount = 8;  // for 5 to 11 roses, and 12 or more
constexpr int kLargestMultiplier = 100;
// The award lines of a record beyond the 25 pay lines.
constexpr int kRoseAwardLine = 26;
constexpr int kGoldAwardLine = 27;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet.
extern const PayTable kPays;

bool IsRose(int symbol);

// The line wins of one screen at the stake; a free spin's multiplier is the stake's.
Outcome Evaluate(const Board& screen, const Stake& stake);

// Where the roses lie on a screen, and which of them count: those on the run of reels from the first that each hold
// one.
struct Roses {
    std::vector<std::array<int, 2>> positionRate;  // (cell, multiplier) for every rose, by cell
    double TotalRate = 0;                          // of the counted roses
    int count_Flowe = 0;                           // roses counted
    int axis = 0;                                  // reels in the run
    std::array<bool, 5> bools{};                   // reels with a rose
    int goldPostion = -1;                          // the last gold rose, -1 for none
    int respinPostion = -1;                        // the last respin rose, -1 for none

    bool Awards() const { return axis >= kFewestRoseReels; }
    bool Counts(int cell) const { return cell < axis * 3; }
    bool GoldAwards() const { return Awards() && goldPostion >= 0 && Counts(goldPostion); }
    bool Respins() const { return Awards() && respinPostion >= 0 && Counts(respinPostion); }
    // The panel's pool finale closes a rose award of five roses or more when the screen holds a gold rose, on the run
    // or beyond it.
    bool PoolFinale() const { return goldPostion >= 0 && count_Flowe >= kFewestPoolRoses; }
};
Roses FlowerCal(const Board& screen, const std::vector<int>& multipliers);

// Per reel, the running count of scatters at the last one on it, 0 for a reel without one.
std::array<int, 5> ScatterAxis(const Board& screen);

// The free spins that this many scatters win: three or more in the base game, two or more during free spins.
int FreeSpinsFor(int scatters, bool inFreeGame);

// The pool that a gold rose pays with so many roses counted, as an entry of the server's pool list (entry 0 unused);
// 0 below kFewestPoolRoses.
int PoolEntry(int roses);
// The caption of a multiplier: 0 small, 1 middle, 2 large; none for 1 and above 100.
std::optional<int> MultiplierBand(int multiplier);

// Screen `index` of cells laid screen after screen.
Board ScreenOf(const std::vector<int>& cells, int index);

}  // namespace gh::duchess_bloom
