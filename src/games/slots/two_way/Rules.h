// The rules that CorsairHoard and MekongKitchen share: nine lines and chains of scatters, which pay from either side.
#pragma once

#include "games/slots/corsair_line/RulesNinePaths.h"
#include "slot/kit/rules/Chains.h"
#include "slot/kit/rules/Lines.h"
#include "slot/kit/rules/Prizes.h"

namespace gh::two_way {

enum CHO_slotName {
    牌9 = 1,  // the cards
    牌10,
    牌J,
    牌Q,
    牌K,
    牌A,
    船舵,  // the rudder
    船錨,  // the anchor
    海圖,  // the map
    雙刀,  // the twin blades
    Wild,
    Scatter,
};

using nine_paths::Award;
using nine_paths::kPaths;
using nine_paths::PathOf;

using nine_paths::kGrid;
using nine_paths::kLines;
// Lines pay these times the line bet, chains times the total bet.
extern const PayTable kPays;

// Judges the played paths and the scatters. The server's pay table is not consulted. With `passesOverLeadingEmpty`
// empty cells before a line's symbol are passed over; by default they end the line.
Award 對獎規則試算(const Board& board, const Stake& stake, bool passesOverLeadingEmpty = false);

// Records name a prize by its place in the pay table, counted from 1 by symbol and then by count.
int AwardNumber(int symbol, int count);
// Its symbol, count and pay; all 0 for an unknown number.
Win AwardOf(int number);

}  // namespace gh::two_way
