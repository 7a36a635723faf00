/*
 * Judges what a board wins and works out what the coins of a feature show. The lines come first
 * and gather the cells of their valid runs; the barrels among those cells are paid next, then the
 * scatters, which need no line. The coin functions keep no state and take their draw from the
 * caller.
 */
#include "games/slots/FrontierGulch/Rules.h"

#include <set>
#include <utility>

#include "slot/kit/rules/LineSets.h"

namespace gh::frontier_gulch {
namespace {

constexpr int kShortestRun = 3;

const SymbolRoles kRoles{.wilds = {{Wildx1},
                                   {Wildx2},
                                   {Wildx4},
                                   {Wildx8},
                                   {BarrelMini},
                                   {BarrelSmall},
                                   {BarrelMedium},
                                   {BarrelLarge},
                                   {BarrelUltra}},
                         .scatters = {Scatter}};

// The multipliers of the wilds add up, and barrels have none.
double MultiplierOf(const Board& board, const Cells& run) {
    int sum = 0;
    for (const int cell : run) {
        // The shift needs Wildx1 to Wildx8 unbroken and in this order in the enum: it makes them
        // 1, 2, 4 and 8, so Wildx2 with Wildx4 gives 6.
        sum += board[cell] >= Wildx1 && board[cell] <= Wildx8 ? 1 << (board[cell] - Wildx1) : 0;
    }
    return std::max(sum, 1);
}

// A reel counts once, with its topmost scatter.
Scatters 月海檢測(const Board& board, const Stake& stake) {
    Board topmost(board.size());
    // No reel is -1, so the first scatter found is kept. The cells must come reel by reel, topmost
    // first.
    for (int lastReel = -1; const int cell : CellsWith(board, Scatter)) {
        if (std::exchange(lastReel, kGrid.ReelOf(cell)) != kGrid.ReelOf(cell)) {
            topmost[cell] = Scatter;
        }
    }
    Scatters scatters = CountScatters(topmost, kGrid, Scatter);
    scatters.pay = kPays.Pay(Scatter, scatters.Count());
    scatters.amount = stake.totalBet * scatters.pay;
    return scatters;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = FirstLines(TwentyFiveLines5x3(), 20);

const PayTable kPays{
    {Jack, 3, {5, 20, 100}},        {Queen, 3, {5, 20, 100}},     {King, 3, {10, 25, 150}},
    {Ace, 3, {10, 25, 150}},        {Dynamite, 3, {15, 50, 200}}, {Horses, 3, {25, 100, 500}},
    {Revolver, 3, {50, 200, 1000}}, {Purse, 3, {100, 400, 2000}}, {Wanted, 3, {250, 1000, 5000}},
    {Scatter, 4, {100, 200}},
};

Award 對獎規則試算(const Board& board, const Stake& stake, const BarrelOdds& odds, bool bought) {
    Award award;
    std::set<int> inRuns;
    award.outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkLine(board, line, kRoles);
        // A run still wild before the last reel was stopped by a scatter, as a paying symbol would
        // have given the run its own. It wins nothing, nor do its barrels.
        const bool endedByScatter = kRoles.IsWild(run.symbol) && run.count < kGrid.Reels();
        if (run.count >= kShortestRun && !endedByScatter) {
            // Lines share cells; the set keeps a barrel on two of them from paying twice.
            inRuns.insert(run.cells.begin(), run.cells.end());
            run.pay = kPays.Pay(run.symbol, run.count);
            run.multiplier = MultiplierOf(board, run.cells);
            run.amount = run.multiplier * stake.LineBet() * run.pay;
        }
        return run;
    });
    for (const int cell : inRuns) {
        if (board[cell] >= BarrelMini) {
            // In a bought game BarrelLarge reads entry 3 + 5 = 8.
            const double pay = odds.at(board[cell] - BarrelMini + (bought ? kBarrelSizes : 0));
            award.barrels.push_back(
                {.symbol = board[cell], .pay = pay, .amount = stake.totalBet * pay, .cells = {cell}});
            award.outcome.extra += award.barrels.back().amount;
        }
    }
    award.outcome.scatters = 月海檢測(board, stake);
    return award;
}

int CoinSpins(int indepGameRest, int freeGameTotal) {
    for (const int spins : {12, 9, 6}) {
        if (indepGameRest == spins || freeGameTotal == spins) return spins;
    }
    return 0;
}

std::array<int, 3> CoinValues(int spins, int shot, int draw) {
    std::vector<int> others(kCoinSpins.begin(), kCoinSpins.end());
    // Erasing also checks the spins: 9 takes out the 6 and leaves 3 and 9, while 7 looks for a 4,
    // finds none and gives zeros.
    if (std::erase(others, spins - kBaseSpins) == 0) {
        return {};
    }
    // With the bottom coin shot the draw sets the top coin as it does the centre coin with the top shot.
    const bool higherFirst = (draw >= kCoinDraws / 2) == (shot == 2);
    if (higherFirst) {
        std::ranges::reverse(others);
    }
    std::array<int, 3> values{};
    // `shot` must be 0 to 2, or the loop would take a third value from two. With 12 spins, shot 0
    // and draw 9 the coins are 9, 3, 6.
    for (int coin = 0, other = 0; coin < 3; ++coin) {
        values[coin] = coin == shot ? spins - kBaseSpins : others[other++];
    }
    return values;
}

}  // namespace gh::frontier_gulch
