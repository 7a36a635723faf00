// The rules that CorsairHoard and MekongKitchen share: nine lines and chains of scatters, which pay from either side.
#pragma once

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

constexpr int kPaths = 9;

extern const Grid kGrid;
// The paths read from the left, then from the right.
extern const LineTable kLines;
// Lines pay these times the line bet, chains times the total bet.
extern const PayTable kPays;

struct Award {
    Outcome outcome;  // its scatters are both chains together
    // A chain that doesn't pay has no amount.
    Win leftChain;
    Win rightChain;
};

// Judges the played paths and the scatters. The server's pay table is not consulted.
Award 對獎規則試算(const Board& board, const Stake& stake);

// The path of a line, from 1 to kPaths.
constexpr int PathOf(int line) {
    return (line - 1) % kPaths + 1;
}

// Records name a prize by its place in the pay table, counted from 1 by symbol and then by count.
int AwardNumber(int symbol, int count);
// Its symbol, count and pay; all 0 for an unknown number.
Win AwardOf(int number);

}  // namespace gh::two_way
