/*
 * Scores one grid of a cluster game and works out how its columns move into the next grid of a
 * cascade. SetTable loads a grid beside the last evaluated one, CalculateReelTransion compares the
 * two, and CalculateGroupWin then makes the loaded grid current, flood-fills its clusters and
 * negates the cells that paid. Those negative cells are what the next transition reads as erased,
 * so the three calls must keep that order. Evaluate turns the finished groups into priced wins,
 * and looks at scatters only when no cluster paid.
 */
#include "games/slots/SunnyShoreFiesta/Rules.h"

#include <algorithm>
#include <cstdlib>

namespace gh::sunny_shore_fiesta {
namespace {

// Symbols 1 to 7, by cells 5 to 15.
constexpr std::array<std::array<int, kLongestCount - kMinCluster + 1>, 7> kClusterPays{{
    {20, 30, 35, 40, 50, 100, 150, 300, 700, 1400, 3000},
    {15, 20, 25, 30, 40, 80, 120, 250, 600, 1200, 2000},
    {10, 15, 20, 25, 30, 60, 90, 200, 500, 1000, 1800},
    {8, 10, 15, 20, 25, 40, 60, 100, 400, 800, 1600},
    {6, 8, 10, 15, 20, 30, 50, 70, 300, 600, 1200},
    {5, 6, 8, 10, 15, 25, 40, 60, 200, 400, 800},
    {4, 5, 6, 8, 10, 20, 30, 50, 100, 200, 400},
}};
// Both tables are indexed by the number of scatters: three pay 75 and give 10 free games, two give
// nothing.
constexpr std::array kScatterPays{0, 0, 0, 75, 125, 250, 500, 2500};
constexpr std::array kFreeGames{0, 0, 0, 10, 12, 15, 20, 25};

bool IsPlain(int symbol) {
    return symbol != Empty && symbol != Scatter && !IsWild(symbol);
}

}  // namespace

// Sizes past the last column are clamped to it, so 20 cells pay as 15. Symbol 3 with 6 cells reads
// row 2, column 1: 15.
int ClusterPay(int symbol, int count) {
    if (symbol < Shell || symbol > Flipflop || count < kMinCluster) {
        return 0;
    }
    return kClusterPays[symbol - Shell][std::min(count, kLongestCount) - kMinCluster];
}

// A count past the table's end pays 0; it is not clamped as cluster sizes are.
int ScatterPay(int scatters) {
    return scatters >= 0 && scatters < std::ssize(kScatterPays) ? kScatterPays[scatters] : 0;
}

int FreeGamesFor(int scatters) {
    return scatters >= 0 && scatters < std::ssize(kFreeGames) ? kFreeGames[scatters] : 0;
}

SunnyShoreFiesta_Calculate::SunnyShoreFiesta_Calculate() {
    for (int cell = 0; cell < kCells; ++cell) {
        const int row = RowOf(cell);
        const int column = ColumnOf(cell);
        std::vector<int>& around = Nodes[cell].NeiborNodes;
        // The edge tests keep neighbours from wrapping: cell 7 starts row 1, and cell 6, one less,
        // is the far end of row 0.
        if (row > 0) around.push_back(CellOf(row - 1, column));
        if (row < kSize - 1) around.push_back(CellOf(row + 1, column));
        if (column > 0) around.push_back(CellOf(row, column - 1));
        if (column < kSize - 1) around.push_back(CellOf(row, column + 1));
    }
}

// Leaves CurrentTable alone, so the old grid and its erase marks survive for
// CalculateReelTransion. A grid of fewer than 49 values makes at() throw.
void SunnyShoreFiesta_Calculate::SetTable(const std::vector<int>& grid) {
    for (int cell = 0; cell < kCells; ++cell) {
        InComeTable[cell] = grid.at(cell);
    }
}

int SunnyShoreFiesta_Calculate::CalculateGroupWin() {
    // Overwrites the previous grid and its erase marks; no transition out of that grid can be
    // worked out after this.
    CurrentTable = InComeTable;
    WildList.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        Nodes[cell].type = CurrentTable[cell];
        Nodes[cell].IsSearched = false;
        if (IsWild(CurrentTable[cell])) WildList.push_back(cell);
    }
    Groups.clear();
    WinningGroups.clear();
    for (int cell = 0; cell < kCells; ++cell) {
        GroupSingleNode(cell);
    }
    int sum = 0;
    for (Group& group : Groups) {
        const int count = std::ssize(group.subs);
        if (count < kMinCluster) continue;
        // WildOdds is 0 without wilds, hence the floor of 1. Six cells of symbol 3 that include
        // wilds 12 and 13 give 15 x (2 + 3) = 75.
        group.Odds = ClusterPay(group.type, count) * std::max(1, group.WildOdds);
        sum += group.Odds;
        WinningGroups.push_back(group);
    }
    for (const Group& group : WinningGroups) {
        for (int cell : group.subs) {
            // A wild can belong to two paying clusters and be visited twice; a plain negation
            // would turn it positive again.
            CurrentTable[cell] = -std::abs(CurrentTable[cell]);
        }
    }
    return sum;
}

// Every cluster may take in every wild again.
void SunnyShoreFiesta_Calculate::GroupSingleNode(int cell) {
    // Only wilds are released. Plain cells stay marked, so a cluster is not found again from its
    // other cells.
    for (int wild : WildList) {
        Nodes[wild].IsSearched = false;
    }
    Node& node = Nodes[cell];
    // A wild never starts a group, so touching wilds alone pay nothing.
    if (IsWild(node.type) || node.IsSearched) {
        return;
    }
    if (!IsPlain(node.type)) {
        node.IsSearched = true;
        return;
    }
    Groups.push_back({.subs = {cell}});
    SearchNeibor(cell, Groups.back());
}

void SunnyShoreFiesta_Calculate::SearchNeibor(int start, Group& group) {
    Nodes[start].IsSearched = true;
    group.type = Nodes[start].type;
    std::vector<int> stack{start};
    while (!stack.empty()) {
        const int top = stack.back();
        stack.pop_back();
        for (int cell : Nodes[top].NeiborNodes) {
            Node& next = Nodes[cell];
            if (next.IsSearched) continue;
            if (next.type == Scatter || next.type == Empty) {
                next.IsSearched = true;
                continue;
            }
            if (next.type != group.type && !IsWild(next.type)) continue;  // it may start or join another
            // Marked when pushed, not when popped, so a cell reachable from two sides enters subs
            // once.
            next.IsSearched = true;
            group.subs.push_back(cell);
            if (IsWild(next.type)) {
                group.Wild = true;
                group.WildOdds += WildMultiplier(next.type);
            }
            stack.push_back(cell);
        }
    }
}

std::optional<std::vector<ReelTransition>> SunnyShoreFiesta_Calculate::CalculateReelTransion(
    int column, const std::function<int(int)>& draw) const {
    std::array<int, kSize> old{};
    std::array<int, kSize> next{};
    for (int row = 0; row < kSize; ++row) {
        old[row] = CurrentTable[CellOf(row, column)];
        next[row] = InComeTable[CellOf(row, column)];
    }
    // With nothing erased the column stands still, which differs from a list of moves.
    if (std::ranges::none_of(old, [](int value) { return value < 0; })) {
        return std::nullopt;
    }
    // c walks up the old column and never goes back, so tiles keep their order. Old {1, -2, -2, 3,
    // 4, 5, 6} into {1, 3, 4, 5, 6, 7, 2} gives start rows 0, 3, 4, 5, 6, 7, 8: the last two found
    // no match and drop in from above.
    std::vector<ReelTransition> moves;
    int c = 0;
    for (int index = 0; index < kSize; ++index) {
        const int d = next[index];
        if (!IsWild(d)) {
            while (c < kSize && old[c] != d) ++c;
            moves.push_back({d, column, c, index});
            ++c;
            continue;
        }
        for (; c < kSize; ++c) {
            if (old[c] == d) {  // the wild stood there before
                moves.push_back({d, column, c, index});
                ++c;
                break;
            }
            if (old[c] < 0) {  // new wilds, on erased cells of this run
                int erased = 0;
                while (c + erased < kSize && old[c + erased] < 0) ++erased;
                int wilds = 0;
                while (index + wilds < kSize && IsWild(next[index + wilds])) ++wilds;
                // Spare erased cells are shared out among the wilds as random gaps. With rows 1 to
                // 4 erased and two wilds, room is 2; a draw of 1 starts the first at row 2,
                // leaving row 3 or 4 for the second.
                int room = erased - wilds;
                for (int j = 0; j < wilds; ++j) {
                    const int skip = draw(std::max(room, 0));
                    moves.push_back({next[index + j], column, c + skip, index + j});
                    c += skip + 1;
                    room -= skip;
                }
                // The loop's own increment steps past the last wild of the run.
                index += wilds - 1;
                break;
            }
        }
    }
    return moves;
}

std::vector<int> SunnyShoreFiesta_Calculate::GetScoreList() const {
    std::vector<int> cells;
    for (const Group& group : WinningGroups) {
        for (int cell : group.subs) {
            // Drops the repeats that wilds shared between clusters would cause.
            if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<int> SunnyShoreFiesta_Calculate::GetScatterList() const {
    std::vector<int> cells;
    for (int cell = 0; cell < kCells; ++cell) {
        // Reads the types stored by the last CalculateGroupWin, so a grid that is only loaded is
        // not counted yet.
        if (Nodes[cell].type == Scatter) cells.push_back(cell);
    }
    return cells;
}

int SunnyShoreFiesta_Calculate::ScatterCheck() const {
    return std::ssize(GetScatterList());
}

Outcome Evaluate(const SunnyShoreFiesta_Calculate& calculator, const Stake& stake) {
    Outcome outcome;
    for (const Group& group : calculator.GetWinGroup()) {
        // Cells that paid are negative in Current(), so abs comes before the wild test. The pay is
        // before wilds, while the amount uses Odds, which already holds the multiplier.
        outcome.wins.push_back(
            {.symbol = group.type,
             .count = static_cast<int>(group.subs.size()),
             .wilds = static_cast<int>(std::ranges::count_if(
                 group.subs, [&](int cell) { return IsWild(std::abs(calculator.Current()[cell])); })),
             .pay = static_cast<double>(ClusterPay(group.type, std::ssize(group.subs))),
             .multiplier = static_cast<double>(std::max(1, group.WildOdds)),
             .amount = stake.betUnit * group.Odds,
             .cells = group.subs});
    }
    // On a grid with a paying cluster the scatters keep their default values, even if three or
    // more are in view.
    if (outcome.wins.empty()) {
        Scatters& scatters = outcome.scatters;
        scatters.cells = calculator.GetScatterList();
        scatters.isWin = scatters.Count() >= kScattersToStart;
        scatters.pay = calculator.ScatterOdds();
        scatters.amount = stake.betUnit * scatters.pay;
    }
    return outcome;
}

}  // namespace gh::sunny_shore_fiesta
