// Wins that lie on no line: ways across adjacent reels, clusters, and the collapse that follows a cascade win.
#pragma once

#include <functional>
#include <vector>

#include "slot/kit/rules/Outcome.h"
#include "slot/kit/rules/PayTable.h"
#include "slot/kit/rules/Symbols.h"

namespace gh {

// The cells that count as each reel. Games with a top reel add its cells to the reels below them.
using WayReels = std::vector<Cells>;
WayReels ReelsOf(const Grid& grid);

// Where a ways game departs from the usual walk.
struct WaysOptions {
    // A wild that counts as several ways on its reel.
    struct WildWays {
        int symbol;
        int ways;
    };
    // A symbol three cells tall that may stand partly off the window, its other cells blank: a reel of its cells and
    // blanks alone, with one of them at least, counts three for the symbol, as the symbol will slide over it.
    struct Tall {
        int symbol;
        int cell;  // what its cells hold
        int blank;
    };

    int wildsFrom = 0;  // the first reel, counted from 0, on which a wild stands in; before it a wild is only itself
    std::vector<WildWays> wildWays = {};
    std::vector<Tall> tall = {};
    // Wilds alone, on the first reels, make a run of the symbol; by default a run needs the symbol itself somewhere.
    bool wildsAloneRun = false;
};

// The symbol, or wilds in its place, on adjacent reels from the first. Fills symbol, count (reels), ways, wilds and
// cells. Wilds alone make no run, unless `wildsAloneRun`, but a wild walked as itself does.
Win WalkWays(const Board& board, const WayReels& reels, int symbol, const SymbolRoles& roles,
             const WaysOptions& options = {});

// WalkWays for each paying symbol other than wilds and scatters, in the order of their ids; pays pay x `bet` x ways.
std::vector<Win> WaysWins(const Board& board, const WayReels& reels, const SymbolRoles& roles, const PayTable& pays,
                          double bet);

// Groups of at least `minSize` touching cells of one symbol, unpriced. A wild joins every group that it touches.
std::vector<Win> FindClusters(const Board& board, const Grid& grid, const SymbolRoles& roles, int minSize);

// The board after the removed cells have gone, the rest has fallen, and `draw` has filled each reel from above.
Board Collapse(const Board& board, const Grid& grid, const Cells& removed, const std::function<int(int reel)>& draw);

// For each cell after such a collapse, how many rows its symbol has fallen.
std::vector<int> FallDistances(const Grid& grid, const Cells& removed);

// The order in which removed cells are filled again where they stand, without anything falling: each cell once,
// the reels from left to right, each from its bottom row up.
Cells RefillOrder(const Grid& grid, Cells removed);

}  // namespace gh
