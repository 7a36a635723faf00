// SunnyShoreFiesta's grid and pays: clusters of five or more touching symbols on a 7 x 7 grid, wilds that join any
// cluster and multiply it, and scatters counted anywhere. Cell k = row x 7 + column, row 0 at the bottom, as the server
// sends the grid. Plain code, shared with the dealer.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "slot/kit/rules/Outcome.h"

namespace gh::sunny_shore_fiesta {

enum SunnyShoreFiesta_Symbol {
    Empty = 0,
    Shell = 1,  // the seven paying symbols, best first
    Starfish,
    Crab,
    Coconut,
    Pineapple,
    Hibiscus,
    Flipflop,
    Scatter = 10,
    Wild = 11,  // and above: a wild that multiplies by its value less 10
};

constexpr int kSize = 7;
constexpr int kCells = kSize * kSize;
constexpr int kMinCluster = 5;
constexpr int kLongestCount = 15;  // the pay of 15 cells holds for more
constexpr int kScattersToStart = 3;
constexpr int kMostScatters = 7;
constexpr int kMoreFreeGames = 5;  // on three scatters or more in a free game

constexpr int CellOf(int row, int column) {
    return row * kSize + column;
}
constexpr int RowOf(int cell) {
    return cell / kSize;
}
constexpr int ColumnOf(int cell) {
    return cell % kSize;
}
constexpr bool IsWild(int symbol) {
    return symbol >= Wild;
}
constexpr int WildMultiplier(int symbol) {
    return IsWild(symbol) ? symbol - (Wild - 1) : 0;
}

// In bet units; 0 where the table has no entry.
int ClusterPay(int symbol, int count);
int ScatterPay(int scatters);
int FreeGamesFor(int scatters);

using Table = std::array<int, kCells>;

// One cluster: its cells in the order found, wilds included.
struct Group {
    std::vector<int> subs;
    int type = 0;
    int Odds = 0;      // in bet units, after the wilds
    int WildOdds = 0;  // the wilds' multipliers, added up
    bool Wild = false;
};

// One tile of a column on its way from the grid before a cascade step to the grid after it. A start row of 7 and
// more drops in from above the window; a start row that was erased is a new wild appearing there.
struct ReelTransition {
    int TypeIndex = 0;
    int RollIndex = 0;
    int StartIndexInRoll = 0;
    int EndIndexInRoll = 0;
    bool operator==(const ReelTransition&) const = default;
};

class SunnyShoreFiesta_Calculate {
public:
    SunnyShoreFiesta_Calculate();

    // The first 49 values.
    void SetTable(const std::vector<int>& grid);
    // Evaluates the grid that SetTable loaded, and returns the sum of the paying clusters' odds. The cells of those
    // clusters are left negative in Current(), as the erase marks of the next step.
    int CalculateGroupWin();
    // How one column turns from the last evaluated grid into the loaded one: nothing when none of its cells was
    // erased. Call it after SetTable and before CalculateGroupWin. `draw(n)` gives 0 to n, for where a new wild
    // appears.
    std::optional<std::vector<ReelTransition>> CalculateReelTransion(int column,
                                                                     const std::function<int(int)>& draw) const;

    // The cells of every paying cluster, each once, in cluster order.
    std::vector<int> GetScoreList() const;
    std::vector<int> GetScatterList() const;
    int ScatterCheck() const;
    // In bet units.
    int ScatterOdds() const { return ScatterPay(ScatterCheck()); }
    int GetFreeGameAdd() const { return FreeGamesFor(ScatterCheck()); }
    const std::vector<Group>& GetWinGroup() const { return WinningGroups; }
    const Table& Current() const { return CurrentTable; }

private:
    struct Node {
        int type = 0;
        bool IsSearched = false;
        std::vector<int> NeiborNodes;  // the rows below and above, then the columns left and right
    };

    void GroupSingleNode(int cell);
    void SearchNeibor(int start, Group& group);

    Table CurrentTable{};
    Table InComeTable{};
    std::array<Node, kCells> Nodes{};
    std::vector<Group> Groups;
    std::vector<int> WildList;
    std::vector<Group> WinningGroups;
};

// The clusters and, on a grid without one, the scatters, priced at `stake.betUnit` a unit.
Outcome Evaluate(const SunnyShoreFiesta_Calculate& calculator, const Stake& stake);

}  // namespace gh::sunny_shore_fiesta
