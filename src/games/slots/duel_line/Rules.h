// The rules that the three duel line slots share: a 5x5 window, 25 lines, a wild that substitutes, duel reels that turn
// wholly wild with the multiplier that won their duel, and scatters. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::duel_line {

// The symbol numbers of all three games; each names them in its own way.
enum Symbol {
    None = 0,
    J = 1,
    Q,
    K,
    A,
    Middle1,  // 5 to 7 pay alike
    Middle2,
    Middle3,
    High1,  // 8 and 9, each with a sound of its own
    High2,
    Top,   // 10
    Wild,  // 11: substitutes on lines and pays its own row
    Duel,  // 12: only as a whole reel, from the duel data; carries that duel's multiplier
    Scatter,
};

inline constexpr int kReels = 5;
inline constexpr int kRows = 5;
inline constexpr int kFreeSpins = 10;
// The server's pay table replaces the built-in one for scatter pays only when it has more entries than this.
inline constexpr std::size_t kServerTableAbove = 80;

extern const Grid kGrid;
extern const LineTable kLines;
// The built-in table, in line bets. Its scatter and duel rows pay nothing.
extern const PayTable kPays;

// Where the games differ in their reckoning.
struct DuelRules {
    // Scatters: every one in the window, or only the topmost of each reel.
    bool scatterOncePerReel = false;
    // Scatters pay the total bet times the table, from two on.
    bool scattersPay = true;
};

// What the calculator adds to the kit's outcome: the cues that the reels, the show and the sounds read.
struct DuelAward {
    Outcome outcome;
    std::vector<int> cellOdds;    // the duel multiplier of each cell, 0 where there is none
    bool duel = false;            // at least one duel reel
    int specialSound = 0;         // 0 none, 2 to 4 a line of symbol 8 to 10, 5 a scatter trigger
    bool scatterTrigger = false;  // three scatters or more
    int DuelReels() const;
};

// The board as the server sent it, with `duels` giving per reel the multiplier of its duel (0 or missing: no duel).
// `pays` prices the scatters (the server's table when it is large enough), `scatterMultiplier` multiplies their pay.
DuelAward AwardCal(Board board, const std::vector<int>& duels, const Stake& stake, const DuelRules& rules,
                   const PayTable& scatterPays, double scatterMultiplier = 1);

// The scatter table: the server's, if it has more than kServerTableAbove entries, else the built-in one.
PayTable ScatterPays(const ServerPays& server);

}  // namespace gh::duel_line
