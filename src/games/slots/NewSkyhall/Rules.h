// The rules of NewSkyhall: six reels, twelve lines from the left, a chain of scatters from the left, and wilds of three
// kinds whose multipliers, wherever they stand, multiply the whole win.
#pragma once

#include "slot/kit/rules/Chains.h"
#include "slot/kit/rules/Lines.h"

namespace gh::new_skyhall {

enum NSE_slotName {
    輪胎 = 1,  // the tyre
    活塞,      // the piston
    鑰匙,      // the key
    手錶,      // the watch
    Logo,
    方向盤,  // the steering wheel
    儀錶板,  // the dashboard
    藍車,    // the blue car
    橙車,    // the orange car
    紅車,    // the red car
    Scatter,
    Wildx1,
    Wildx2,
    Wildx3,
};

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet, the chain times the total bet.
extern const PayTable kPays;

// The rounds of a bought game.
constexpr int kBoughtRounds = 8;

struct Award {
    Outcome outcome;     // its amounts include the grid's factor
    double product = 1;  // of the Wildx2 and Wildx3 on the grid
    Cells wilds;         // where those stand
};

// Judges the played lines and the chain, and multiplies both by the grid's wilds.
Award 對獎規則試算(const Board& board, const Stake& stake);

}  // namespace gh::new_skyhall
