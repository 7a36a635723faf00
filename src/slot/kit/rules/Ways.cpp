/*
 * Finds wins that lie on no line and works out how a board changes after them. WaysWins runs
 * WalkWays for each paying symbol and prices the result, while FindClusters grows groups from seed
 * cells and leaves the pricing to its caller. Collapse takes its movement from FallDistances, so
 * both agree on where a symbol lands. Cells of a reel must be numbered consecutively from the top
 * down, because a fall is a plain subtraction from the cell number.
 */
#include "slot/kit/rules/Ways.h"

#include <algorithm>

namespace gh {
namespace {

bool Contains(const Cells& cells, int cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

Win GrowCluster(const Board& board, const Grid& grid, const SymbolRoles& roles, int seed) {
    Win cluster;
    cluster.symbol = board.at(seed);
    cluster.cells.push_back(seed);
    // The cell list doubles as the queue of a flood fill: cells added below are visited in turn
    // until none is left. The loop goes by index because push_back may move the storage. Wilds are
    // visited too, so a group can go on through a wild to more of its symbol.
    for (std::size_t next = 0; next < cluster.cells.size(); ++next) {
        for (int cell : grid.Neighbours(cluster.cells[next])) {
            const bool wild = roles.IsWild(board.at(cell));
            if ((wild || board[cell] == cluster.symbol) && !Contains(cluster.cells, cell)) {
                cluster.cells.push_back(cell);
                cluster.wilds += wild;
            }
        }
    }
    std::ranges::sort(cluster.cells);
    cluster.count = static_cast<int>(cluster.cells.size());
    return cluster;
}

}  // namespace

WayReels ReelsOf(const Grid& grid) {
    WayReels reels;
    for (int reel = 0; reel < grid.Reels(); ++reel) {
        reels.push_back(grid.CellsOf(reel));
    }
    return reels;
}

Win WalkWays(const Board& board, const WayReels& reels, int symbol, const SymbolRoles& roles,
             const WaysOptions& options) {
    Win run;
    run.symbol = symbol;
    const auto tall = std::ranges::find(options.tall, symbol, &WaysOptions::Tall::symbol);
    for (int index = 0; index < std::ssize(reels); ++index) {
        const Cells& reel = reels[index];
        const bool wildsStandIn = index >= options.wildsFrom && !roles.IsScatter(symbol);
        int found = 0;
        int tallCells = 0;
        int blanks = 0;
        for (int cell : reel) {
            const int shown = board.at(cell);
            const bool standsIn = shown != symbol && roles.IsWild(shown) && wildsStandIn;
            if (tall != options.tall.end() && shown == tall->cell) {
                run.cells.push_back(cell);
                ++tallCells;
                ++found;
            } else if (standsIn || shown == symbol) {
                const auto worth = std::ranges::find(options.wildWays, shown, &WaysOptions::WildWays::symbol);
                run.cells.push_back(cell);
                run.wilds += standsIn;
                found += standsIn && worth != options.wildWays.end() ? worth->ways : 1;
            } else if (tall != options.tall.end() && shown == tall->blank) {
                ++blanks;
            }
        }
        // Blanks count only when the reel holds nothing else beside the tall symbol. T, T, blank
        // gives 2 + 1 = 3; T, B, blank stays at 1.
        if (tallCells > 0 && tallCells + blanks == std::ssize(reel)) {
            found += blanks;
            for (int cell : reel) {
                if (board[cell] == tall->blank) run.cells.push_back(cell);
            }
        }
        // Leaves before the multiplication, so the ways of the earlier reels are kept.
        if (found == 0) {
            break;
        }
        run.ways *= found;
        ++run.count;
    }
    if (!options.wildsAloneRun && run.wilds == std::ssize(run.cells)) {
        run = Win();
        run.symbol = symbol;
        run.ways = 0;
    }
    return run;
}

std::vector<Win> WaysWins(const Board& board, const WayReels& reels, const SymbolRoles& roles, const PayTable& pays,
                          double bet) {
    std::vector<int> symbols = pays.Symbols();
    // Symbols gives the best paying first; the wins are to come in id order.
    std::ranges::sort(symbols);
    std::vector<Win> wins;
    for (int symbol : symbols) {
        if (roles.IsWild(symbol) || roles.IsScatter(symbol)) {
            continue;
        }
        Win run = WalkWays(board, reels, symbol, roles);
        run.pay = pays.Pay(symbol, run.count);
        run.amount = run.pay * bet * run.ways;
        if (run.amount > 0) {
            wins.push_back(std::move(run));
        }
    }
    return wins;
}

std::vector<Win> FindClusters(const Board& board, const Grid& grid, const SymbolRoles& roles, int minSize) {
    std::vector<Win> clusters;
    // Marks cells that need not be seeds again. GrowCluster does not look at it, so a wild taken
    // by one group can still join the next.
    std::vector<bool> taken(grid.CellCount());
    for (int seed = 0; seed < grid.CellCount(); ++seed) {
        const int symbol = board.at(seed);
        if (taken[seed] || symbol == 0 || roles.IsWild(symbol) || roles.IsScatter(symbol)) {
            continue;
        }
        Win cluster = GrowCluster(board, grid, roles, seed);
        for (int cell : cluster.cells) {
            taken[cell] = true;
        }
        if (cluster.count >= minSize) {
            clusters.push_back(std::move(cluster));
        }
    }
    return clusters;
}

Board Collapse(const Board& board, const Grid& grid, const Cells& removed, const std::function<int(int reel)>& draw) {
    const std::vector<int> fallen = FallDistances(grid, removed);
    Board next(grid.CellCount());
    for (int cell = 0; cell < grid.CellCount(); ++cell) {
        // A fall longer than the cell's row starts above the window, so there is no old symbol to
        // move. On row 1, a fall of 2 draws a new one, while on row 2 it takes the symbol from row
        // 0.
        const bool isNew = fallen[cell] > grid.RowOf(cell);
        next[cell] = isNew ? draw(grid.ReelOf(cell)) : board.at(cell - fallen[cell]);
    }
    return next;
}

std::vector<int> FallDistances(const Grid& grid, const Cells& removed) {
    std::vector<int> fallen(grid.CellCount());
    for (int reel = 0; reel < grid.Reels(); ++reel) {
        int from = grid.Rows(reel) - 1;
        for (int row = from; row >= 0; --row, --from) {
            // Going up the reel, `from` is the row whose symbol lands on `row`, and it skips the
            // removed ones. Once it is below 0 it keeps falling in step with `row`, so all new
            // cells of a reel get the same distance: the number removed there.
            while (from >= 0 && Contains(removed, grid.Cell(reel, from))) {
                --from;
            }
            fallen[grid.Cell(reel, row)] = row - from;
        }
    }
    return fallen;
}

Cells RefillOrder(const Grid& grid, Cells removed) {
    // Sorted first, since unique drops only neighbouring duplicates.
    std::ranges::sort(removed);
    const auto [first, last] = std::ranges::unique(removed);
    removed.erase(first, last);
    std::ranges::stable_sort(removed, [&grid](int one, int other) {
        const int reel = grid.ReelOf(one);
        const int otherReel = grid.ReelOf(other);
        return reel != otherReel ? reel < otherReel : grid.RowOf(one) > grid.RowOf(other);
    });
    return removed;
}

}  // namespace gh
