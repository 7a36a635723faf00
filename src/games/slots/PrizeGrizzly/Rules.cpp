/*
 * Scores a board against the game's own pays, and answers what its wilds and scatters bring about.
 * CalAllBingoLines walks the played lines through LineRecords and then counts the scatters; both
 * parts read kPays and scale with the stake. The wild and hold checks read the board alone, and
 * ScoreScatter splits a prize that is handed to it.
 */
#include "games/slots/PrizeGrizzly/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::prize_grizzly {
namespace {

const SymbolRoles kRoles{.wilds = {{Wild}}, .scatters = {Scatter}};

constexpr int kFewestScatterReels = 2;
constexpr int kLastWildReel = 3;
constexpr int kShortestWildRun = 3;

// Lines 1 to those played. A run that the table pays is kept, and so is a run of three wilds or more: wilds pay
// nothing of their own, but their line still shows, at 0.
std::vector<Win> LineRecords(const Board& board, const Stake& stake) {
    std::vector<Win> wins;
    for (int line = 1; line <= std::min<int>(stake.lines, std::ssize(kLines)); ++line) {
        Win run = WalkLine(board, kLines[line - 1], kRoles);
        run.pay = kPays.Pay(run.symbol, run.count);
        if (run.pay <= 0 && (run.symbol != Wild || run.count < kShortestWildRun)) {
            continue;
        }
        run.amount = run.multiplier * (stake.LineBet() * run.pay) * stake.multiplier;
        run.line = line;
        wins.push_back(std::move(run));
    }
    return wins;
}

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLinesDipsFirst5x3();

// The number after the symbol is the shortest run that pays, and one pay follows for each length
// from there: two 巡山員 pay 5, five pay 5000.
const PayTable kPays{
    {巡山員, 2, {5, 100, 1000, 5000}},
    {臭鼬, 2, {4, 50, 300, 1000}},
    {黃蜂, 3, {25, 100, 500}},
    {餐籃, 3, {25, 100, 500}},
    {A, 3, {15, 50, 200}},
    {K, 3, {15, 50, 200}},
    {Q, 3, {10, 25, 150}},
    {J, 3, {10, 25, 150}},
    {Ten, 3, {5, 20, 100}},
    {Nine, 3, {5, 20, 100}},
    {Scatter, 2, {1, 5, 20, 100}},
};

Outcome CalAllBingoLines(const Board& board, const Stake& stake) {
    Outcome outcome{.wins = LineRecords(board, stake)};
    Scatters& scatters = outcome.scatters;
    // This replaces the whole record, so the win, pay and amount have to be set after it.
    scatters = CountScatters(board, kGrid, Scatter);
    scatters.isWin = scatters.Reels() >= kFewestScatterReels;
    scatters.pay = kPays.Pay(Scatter, scatters.Reels());
    // In double precision: a product in single precision strays in the fourth decimal, where the win is checked
    // against the server's.
    scatters.amount = stake.totalBet * scatters.pay * stake.multiplier;
    return outcome;
}

Cells MiddleWilds(const Board& board) {
    Cells wilds = CellsWith(board, Wild);
    std::erase_if(wilds, [](int cell) { return kGrid.ReelOf(cell) == 0 || kGrid.ReelOf(cell) > kLastWildReel; });
    return wilds;
}

bool HasThreeWildReels(const Board& board) {
    const Scatters wilds = CountScatters(board, kGrid, Wild);
    return wilds.On(1) > 0 && wilds.On(2) > 0 && wilds.On(kLastWildReel) > 0;
}

bool HoldsReel(const Board& board, int reel) {
    const Scatters wilds = CountScatters(board, kGrid, Wild);
    const Scatters scatters = CountScatters(board, kGrid, Scatter);
    int singles = 0;
    for (int before = 0; before < reel; ++before) {
        // Only a reel with exactly one scatter counts, so two scatters on the same reel add
        // nothing towards a hold.
        singles += scatters.On(before) == 1;
    }
    return singles >= kFewestScatterReels || (reel == kLastWildReel && wilds.On(1) == 1 && wilds.On(2) == 1);
}

std::vector<double> ScoreScatter(double amount, int pots, Chance& chance) {
    std::vector<double> shares;
    double left = std::max(amount, 0.0);
    const auto take = [&](double from, double to) {
        // With little left the bounds can cross or leave the range: 1.5 for two pots gives 0.75
        // and -0.5. The clamp keeps each share between 0 and what is left, so `left` never drops
        // below 0.
        shares.push_back(std::clamp(from + (to - from) * chance.Unit(), 0.0, left));
        left -= shares.back();
    };
    if (pots == 4) {
        take(left / 4, left * 3 / 4);
    }
    if (pots >= 3) {
        take(left / 3, left * 2 / 3);
        take(1, left / 2);
    } else {
        take(left / 2, left - 2);
    }
    // The last pot takes the remainder, which makes the shares add up to the amount.
    shares.push_back(left);
    return shares;
}

}  // namespace gh::prize_grizzly
