// The rules of TarmacMonarchPlus: nine paths read from both ends, wilds that multiply a line by their kind, five of a
// kind paid half from each end, and chains of scatters from either side.
#pragma once

#include "games/slots/corsair_line/RulesNinePaths.h"
#include "slot/kit/rules/Chains.h"
#include "slot/kit/rules/Lines.h"
#include "slot/kit/rules/Prizes.h"

namespace gh::tarmac_monarch_plus {

enum TMPA_slotName {
    方向盤 = 1,  // the steering wheel
    輪胎,        // the tyre
    活塞,        // the piston
    骰子,        // the dice
    火星塞,      // the spark plug
    加油站,      // the petrol pump
    油桶,        // the oil drum
    黃卡車,      // the yellow lorry
    藍卡車,      // the blue lorry
    紫卡車,      // the purple lorry
    Scatter,
    Wild,
    Wildx3,
    Wildx4,
};

using nine_paths::Award;
using nine_paths::kPaths;
using nine_paths::PathOf;

using nine_paths::kGrid;
using nine_paths::kLines;
// Lines pay these times the line bet, chains times the total bet.
extern const PayTable kPays;

// What each wild multiplies a line or a chain by; 1 for any other symbol.
int wild_cal(int symbol);

// A five of a kind stands on a path's two lines, and each pays half of its line's win.
constexpr bool IsFive(const Win& win) {
    return win.count == 5;
}

// Judges lines 1 to the lines played plus 9, and the chains.
Award 對獎規則試算(const Board& board, const Stake& stake);

// Records name a prize by its place in the pay table, counted from 1 by symbol and then by count.
int AwardNumber(int symbol, int count);
// Its symbol, count and pay; all 0 for an unknown number.
Win AwardOf(int number);

}  // namespace gh::tarmac_monarch_plus
