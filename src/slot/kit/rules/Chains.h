// Scatters that pay in a chain of neighbouring reels, read from one end of the window. Each reel offers one link, its
// topmost cell that holds the scatter or a wild; the chain ends at the first reel without one, and only the scatter
// opens it. The wilds in a chain multiply its pay by the rule's stacking.
#pragma once

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"
#include "slot/kit/rules/Symbols.h"

namespace gh {

struct ChainRule {
    int scatter = 0;
    // The wilds that carry a chain on, with what each multiplies it by.
    std::vector<WildSymbol> wilds;
    WildStacking stacking = WildStacking::Product;

    bool IsLink(int symbol) const {
        return symbol == scatter || std::ranges::find(wilds, symbol, &WildSymbol::symbol) != wilds.end();
    }
};

enum class ChainEnd { Left, Right };

// The chain from that end: the scatter as its symbol, its length, wilds, multiplier and cells. It is not priced.
Win WalkChain(const Board& board, const Grid& grid, const ChainRule& rule, ChainEnd from);

// Prices a chain of two or more links at the scatter's pays (keys scatter x 10 + length) times the total bet and its
// multiplier, and adds it to `scatters` when it pays.
void PayChain(Win& chain, const PayTable& pays, double totalBet, Scatters& scatters);

struct ChainPair {
    Win left;
    Win right;
    Scatters scatters;  // both together
};

// A chain from each end, each priced. One across every reel is paid once, from the left.
ChainPair ChainsFromBothEnds(const Board& board, const Grid& grid, const ChainRule& rule, const PayTable& pays,
                             double totalBet);

}  // namespace gh
