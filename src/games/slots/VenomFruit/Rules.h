// The rules of VenomFruit: five reels, twenty-five lines from the left whose wilds multiply the win by how many stand
// in the run, scatters that open free games, and apple cards whose multipliers pay when they chain from the left.
#pragma once

#include <array>

#include "slot/kit/rules/Lines.h"

namespace gh::venom_fruit {

enum VF_slotName {
    SymbolQ = 1,
    SymbolK,
    SymbolA,
    Witch,
    Queen,
    SnowWhite,
    Badge,
    Apple,
    ReSpinApple,
    Scatter,
    WILD,
};

extern const Grid kGrid;
extern const LineTable kLines;
// Times the line bet.
extern const PayTable kPays;

// Free games won by 3, 4 and 5 scatters; 0 for fewer.
int FreeGamesFor(int scatters);

// One reel counts one scatter at most.
Scatters CountVenomScatters(const Board& board);

// The chain of apples from the left: reels 0, 1 and 2 must follow on; reel 3 joins when it has an apple, and reel 4
// only after reel 3.
struct AppleChain {
    bool exists = false;
    int totalOdds = 0;
    bool breakLine = false;  // reel 4 has apples that reel 3 cut off
    std::array<bool, 5> marked{};

    bool Counts(int reel) const { return exists && marked[reel] && (reel < 4 || marked[3]); }
};
// `respinApples`: a respin apple counts as an apple too. A missing multiplier is 0.
AppleChain ChainOf(const Board& board, const std::vector<int>& odds, bool respinApples);

// A respin apple on the main board wins the respin when the chain of the board after it reaches its reel.
bool WinsRespin(const Board& main, const AppleChain& after);

// A round as the server sends it: the board, each cell's apple multiplier, and the second board, which is the board
// after the apple respin, or the board that the reverse game spins back to.
struct RoundCards {
    Board board;
    std::vector<int> odds;
    Board second;
    bool reverse = false;
};

struct Award {
    Outcome outcome;      // of the board; extra holds the apples, and the respin's
    Outcome reverse;      // of the second board in a reverse game; extra holds its apples
    bool respin = false;  // the apple respin is won
    double lineWin = 0;   // of the board's lines
    // The last chain formed has its fifth reel cut off: the respin's, then the board's, then the second board's.
    bool breakLine = false;

    double Total() const { return outcome.Total() + reverse.Total(); }
};

// Lines of the played lines, each paying line bet x pay x the wilds of its run, at least 1.
std::vector<Win> VenomLines(const Board& board, const Stake& stake);
Award 對獎規則試算(const RoundCards& cards, const Stake& stake);

}  // namespace gh::venom_fruit
