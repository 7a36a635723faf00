/*
 * Works out what a board wins without changing it. AwardCal first walks the ways from the symbols
 * of the first reel, then counts scatters over the whole board, so neither kind of win depends on
 * the other. Reel heights are read from the board itself, by where its empty cells begin.
 */
#include "games/slots/FrontierGulchMultiPath/Rules.h"

namespace gh::frontier_gulch_multi_path {
namespace {

// Marked symbols are in neither list: they walk under their own number, and AwardCal turns
// ScatterJ into J only to look up its pay.
const SymbolRoles kRoles{.wilds = {{BadgeX2}, {BadgeX3}, {BadgeX5}}, .scatters = {Scatter}};
const WaysOptions kBadgeWays{.wildWays = {{BadgeX2, 2}, {BadgeX3, 3}, {BadgeX5, 5}}};

}  // namespace

const Grid kGrid(kReels, kRows);

// Pays start at a count of three: four kings pay 2, six scatters 500.
const PayTable kPays{
    {J, 3, {1, 2, 3, 5}},          {Q, 3, {1, 2, 3, 5}},           {K, 3, {1, 2, 3, 5}},
    {A, 3, {1, 2, 3, 5}},          {Exploder, 3, {2, 3, 4, 6}},    {Pistol, 3, {3, 4, 6, 8}},
    {Purse, 3, {3, 4, 6, 8}},      {CowboyF, 3, {5, 6, 8, 10}},    {CowboyH, 3, {6, 8, 10, 12}},
    {CowboyO, 3, {8, 10, 12, 15}}, {Sheriff, 3, {10, 12, 15, 20}}, {Scatter, 3, {4, 20, 100, 500}},
};

int HeightOf(const Board& board, int reel) {
    int height = 0;
    // The bound is tested first, since row 7 of a reel would be cell 0 of the next.
    while (height < kRows && board.at(kGrid.Cell(reel, height)) != None) {
        ++height;
    }
    return height;
}

std::vector<int> Heights(const Board& board) {
    std::vector<int> heights;
    for (int reel = 0; reel < kReels; ++reel) {
        heights.push_back(HeightOf(board, reel));
    }
    return heights;
}

int WaysOf(const Board& board) {
    int ways = 1;
    for (int height : Heights(board)) {
        ways *= height;
    }
    return ways;
}

Outcome AwardCal(const Board& board, const Stake& stake, bool inFreeGame) {
    Outcome outcome;
    const WayReels reels = ReelsOf(kGrid);
    std::vector<int> walked;
    for (int row = 0; row < HeightOf(board, 0); ++row) {
        const int symbol = board[kGrid.Cell(0, row)];
        // Two sheriffs on the first reel are already both in the run's ways; a second walk would
        // pay them twice.
        if (std::ranges::count(walked, symbol) > 0) {
            continue;
        }
        walked.push_back(symbol);
        Win run = WalkWays(board, reels, symbol, kRoles, kBadgeWays);
        // A badge or a scatter that starts a way has no pay.
        run.pay = IsBadge(symbol) || symbol == Scatter ? 0 : kPays.Pay(BaseOf(symbol), run.count);
        run.amount = stake.LineBet() * run.pay * run.ways * stake.multiplier;
        if (run.amount > 0) {
            outcome.wins.push_back(std::move(run));
        }
    }

    Scatters& scatters = outcome.scatters;
    int seen = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        for (int cell : kGrid.CellsOf(reel)) {
            if (CountsAsScatter(board.at(cell))) {
                scatters.cells.push_back(cell);
                ++seen;
            }
        }
        // A running total: single scatters on reels 0, 2 and 3 give 1, 1, 2, 3, 3, 3.
        scatters.upToReel.push_back(seen);
    }
    if (!inFreeGame && seen >= kScattersToStart) {
        scatters.isWin = true;
        scatters.pay = kPays.Pay(Scatter, seen);  // more than six have no pay
        scatters.amount = stake.totalBet * scatters.pay;
    }
    return outcome;
}

}  // namespace gh::frontier_gulch_multi_path
