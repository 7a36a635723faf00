// VastAzure's symbols, lines and pays, what a board wins, and how the shell pick splits the server's free-game totals.
// Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::vast_azure {

enum ISN_slotName {
    鯊魚 = 1,  // the shark
    海龜,      // the turtle
    海馬,      // the seahorse
    海星,      // the starfish
    熱帶魚,    // the tropical fish
    A,
    K,
    Nine,
    Ten,
    J,
    Q,
    殺人鯨,  // the killer whale: the wild
    貝殼,    // the shell: the scatter, counted once per reel
};

inline constexpr int kSymbolCount = 貝殼;
// Free games are won by shells on this many reels, and come again by that many during them.
inline constexpr int kFreeGameShellReels = 3;
inline constexpr int kRetriggerSpins = 15;
// What the shell pick starts from, before its two awards are added.
inline constexpr int kBaseFreeSpins = 8;
inline constexpr int kBaseMultiplier = 2;
inline constexpr int kPicks = 2;

extern const Grid kGrid;
extern const LineTable kLines;
// The game's own odds: lines pay times the line bet, shells times the total bet.
extern const PayTable kPays;

// A symbol's first award key and the shortest run that pays it; both 0 for a number that is no symbol.
struct AwardIndex {
    int firstKey = 0;
    int shortestRun = 0;
};
AwardIndex AwardIndexOf(int symbol);

// The award keys of the records and of the room's pay table: each symbol's shortest paying run takes the symbol's
// first key, and longer runs the keys after it.
int AwardKey(int symbol, int count);
// The room's table, keyed by award, in place of the game's as soon as it has an entry. A key it lacks pays 0.
PayTable PaysFrom(const ServerPays& room);

// The played lines, left to right, and the shells. A line with a wild pays double, and the free game multiplies
// every win.
Outcome Evaluate(const Board& board, const Stake& stake, const PayTable& pays);

// The reel on which the shells on the reels so far first come to two; 0 without one. The reels after it are held.
int SecondShellReel(const Board& board);

struct ShellAward {
    bool spins = true;  // else a multiplier
    int value = 0;
};
// The two awards that make the server's totals out of the base of 8 free games at x2, in the order they are made;
// the first pick shows the second. Totals that no two awards make give one award of the extra spins and one of the
// extra multiplier, so that both picks always reveal something.
std::vector<ShellAward> ShellAwards(int totalSpins, int multiplier);

}  // namespace gh::vast_azure
