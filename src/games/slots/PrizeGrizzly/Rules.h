// PrizeGrizzly's symbols, lines and pays, and what a board wins. Plain code, shared with the dealer.
#pragma once

#include "base/Chance.h"
#include "slot/kit/rules/Lines.h"

namespace gh::prize_grizzly {

enum PZ_slotName {
    巡山員 = 1,  // the ranger
    臭鼬,        // the skunk
    黃蜂,        // the wasp
    餐籃,        // the picnic basket
    A,
    K,
    Q,
    J,
    Ten,
    Nine,
    Wild,
    Scatter,
};

constexpr int kFreeSpins = 15;
constexpr int kFreeMultiplier = 3;
// Records name a scatter win by this plus the number of its reels.
constexpr int kScatterKeyBase = 32;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet; the scatter pays times the total bet, by the number of reels that show it.
extern const PayTable kPays;

// The played lines and the scatters. The server's pay table is not consulted.
Outcome CalAllBingoLines(const Board& board, const Stake& stake);

// The wilds on the three middle reels, and whether each of those reels has one, which wins free spins.
Cells MiddleWilds(const Board& board);
bool HasThreeWildReels(const Board& board);
// The reel may bring the third wild, or follows two reels with a single scatter each.
bool HoldsReel(const Board& board, int reel);

// What the honey pots show, in the order in which they are caught: `amount` split at random, and never below 0.
std::vector<double> ScoreScatter(double amount, int pots, Chance& chance);

}  // namespace gh::prize_grizzly
