/*
 * WalkChain measures a chain from one end, and PayChain prices it and adds it to the scatters it
 * is given. ChainsFromBothEnds walks from both ends first, then prices into one shared total.
 */
#include "slot/kit/rules/Chains.h"

namespace gh {
namespace {

double Stack(WildStacking stacking, double sofar, double factor) {
    switch (stacking) {
        case WildStacking::Product: return sofar * factor;
        case WildStacking::Highest: return std::max(sofar, factor);
        case WildStacking::Sum: return sofar + factor;
    }
    return sofar;
}

}  // namespace

Win WalkChain(const Board& board, const Grid& grid, const ChainRule& rule, ChainEnd from) {
    Win chain{.symbol = rule.scatter};
    const int reels = grid.Reels();
    bool stacked = false;
    for (int step = 0; step < reels; ++step) {
        // On five reels, step 0 from the right reads reel 4.
        const int reel = from == ChainEnd::Left ? step : reels - 1 - step;
        const Cells cells = grid.CellsOf(reel);
        // A reel's cells come from the top down, so the first match is the topmost.
        const auto link = std::ranges::find_if(cells, [&](int cell) { return rule.IsLink(board.at(cell)); });
        if (link == cells.end()) {
            break;
        }
        const int symbol = board[*link];
        const auto wild = std::ranges::find(rule.wilds, symbol, &WildSymbol::symbol);
        if (wild != rule.wilds.end()) {
            if (step == 0) {
                // A wild as the topmost link of the first reel ends the chain at length 0, even
                // with a scatter below it.
                break;
            }
            // The first wild sets the multiplier and later ones stack onto it: under Sum, wilds of
            // 2 and 3 give 5, with nothing added from the starting value.
            chain.multiplier = stacked ? Stack(rule.stacking, chain.multiplier, wild->multiplier) : wild->multiplier;
            stacked = true;
            ++chain.wilds;
        }
        chain.cells.push_back(*link);
        ++chain.count;
    }
    return chain;
}

void PayChain(Win& chain, const PayTable& pays, double totalBet, Scatters& scatters) {
    chain.pay = chain.count >= 2 ? pays.Pay(chain.symbol, chain.count) : 0;
    chain.amount = totalBet * chain.pay * chain.multiplier;
    // An unpaid chain keeps its length and cells but leaves `scatters` untouched.
    if (chain.pay <= 0) {
        return;
    }
    scatters.isWin = true;
    scatters.pay += chain.pay;
    scatters.amount += chain.amount;
    scatters.cells.insert(scatters.cells.end(), chain.cells.begin(), chain.cells.end());
}

ChainPair ChainsFromBothEnds(const Board& board, const Grid& grid, const ChainRule& rule, const PayTable& pays,
                             double totalBet) {
    ChainPair pair{.left = WalkChain(board, grid, rule, ChainEnd::Left),
                   .right = WalkChain(board, grid, rule, ChainEnd::Right)};
    PayChain(pair.left, pays, totalBet, pair.scatters);
    if (pair.right.count < grid.Reels()) {
        PayChain(pair.right, pays, totalBet, pair.scatters);
    }
    return pair;
}

}  // namespace gh
