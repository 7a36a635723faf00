/*
 * Prices one spin of the duel line slots. AwardCal first writes the duel reels into its own copy
 * of the board and fills cellOdds; the line walk and the scatter count both read that altered
 * board, so this step has to come first. Each staked line is then walked from the left and priced,
 * and the sound cue is taken from the lines that won. Scatters are counted last, apart from the
 * lines.
 */
#include "games/slots/duel_line/Rules.h"

#include "slot/kit/rules/LineSets.h"

#include <algorithm>

namespace gh::duel_line {
namespace {

constexpr int kShortestWildRun = 3;

bool IsWild(int symbol) {
    return symbol == Wild || symbol == Duel;
}

// The run from reel 0. Leading wilds take the first ordinary symbol; a scatter ends the run. Only duel cells add
// their multipliers and count as wilds.
Win WalkDuelLine(const Board& board, const std::vector<int>& cellOdds, const PayLine& line) {
    Win run{.symbol = board.at(line.front()), .multiplier = 0};
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == Scatter) {
            break;
        }
        // While the run holds only wilds it takes over each next symbol, wild or not. Wild, duel,
        // duel, scatter therefore ends as a run of Duel, which has no pay, while duel, duel, Wild,
        // scatter ends as three of Wild and pays 100 times the duels' sum.
        if (IsWild(run.symbol)) {
            if (symbol == None) {
                continue;
            }
            run.symbol = symbol;
        } else if (symbol != run.symbol && !IsWild(symbol)) {
            break;
        }
        if (symbol == Duel) {
            run.multiplier += cellOdds.at(cell);
            ++run.wilds;
        }
        ++run.count;
        run.cells.push_back(cell);
    }
    return run;
}

// Three or more duel wilds may also be priced on the Wild row, and the better pay counts. Three
// duels and then J, K make four J for 25, so the Wild row's 100 wins; the duels' sum still
// multiplies it.
Win PriceLine(Win run, const Stake& stake) {
    const double wildPay = run.wilds >= kShortestWildRun ? kPays.Pay(Wild, run.wilds) : 0;
    run.pay = kPays.Pay(run.symbol, run.count);
    if (wildPay > run.pay) {
        run.symbol = Wild;
        run.count = run.wilds;
        run.cells.resize(run.count);
        run.pay = wildPay;
    }
    if (run.pay <= 0) {
        return {};
    }
    // The sum is 0 on a line without a duel cell, which has to pay once, not nothing.
    const double odds = run.multiplier;
    run.multiplier = std::max(odds, 1.0);
    run.amount = run.pay * stake.LineBet() * (odds >= 1 ? odds : 1);
    return run;
}

Scatters CountDuelScatters(const Board& board, const DuelRules& rules) {
    Scatters scatters;
    for (int reel = 0; reel < kReels; ++reel) {
        for (const int cell : kGrid.CellsOf(reel)) {
            if (board.at(cell) == Scatter) {
                scatters.cells.push_back(cell);
                if (rules.scatterOncePerReel) {
                    break;
                }
            }
        }
        // Runs for every reel, with or without a scatter, so that the entry at a reel's index is
        // the count up to and including it.
        scatters.upToReel.push_back(scatters.Count());
    }
    return scatters;
}

}  // namespace

const Grid kGrid(kReels, kRows);

const LineTable kLines = TwentyFiveLines5x5();

const PayTable kPays{
    {J, 3, {5, 25, 50}},          {Q, 3, {10, 50, 100}},        {K, 3, {15, 75, 150}},
    {A, 3, {20, 100, 200}},       {Middle1, 3, {25, 125, 250}}, {Middle2, 3, {25, 125, 250}},
    {Middle3, 3, {25, 125, 250}}, {High1, 3, {50, 250, 500}},   {High2, 3, {75, 350, 750}},
    {Top, 3, {100, 500, 1000}},   {Wild, 3, {100, 500, 1000}},
};

int DuelAward::DuelReels() const {
    int reels = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        // AwardCal gives all cells of a reel the same odds, so the first one speaks for the reel.
        reels += cellOdds.at(kGrid.CellsOf(reel).front()) > 0;
    }
    return reels;
}

DuelAward AwardCal(Board board, const std::vector<int>& duels, const Stake& stake, const DuelRules& rules,
                   const PayTable& scatterPays, double scatterMultiplier) {
    DuelAward award{.cellOdds = std::vector<int>(kGrid.CellCount())};
    // A duel reel is wholly wild: its symbols substitute and its scatters are gone.
    for (int reel = 0; reel < kReels; ++reel) {
        // A reel beyond the end of the list counts as 0, and a negative multiplier also leaves its
        // reel plain.
        const int odds = reel < std::ssize(duels) ? duels[reel] : 0;
        for (const int cell : kGrid.CellsOf(reel)) {
            award.cellOdds[cell] = std::max(odds, 0);
            if (odds > 0) {
                board.at(cell) = Duel;
                award.duel = true;
            }
        }
    }

    award.outcome.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        return board.at(line.front()) == Scatter ? Win{} : PriceLine(WalkDuelLine(board, award.cellOdds, line), stake);
    });
    for (const Win& win : award.outcome.wins) {
        constexpr int kCueOfHigh1 = 2;
        // Relies on High1, High2 and Top being consecutive: 8, 9 and 10 give cues 2, 3 and 4, and
        // the highest over all winning lines stays.
        if (win.symbol >= High1 && win.symbol <= Top) {
            award.specialSound = std::max(award.specialSound, kCueOfHigh1 + win.symbol - High1);
        }
    }

    Scatters& scatters = award.outcome.scatters;
    scatters = CountDuelScatters(board, rules);
    award.scatterTrigger = scatters.Count() >= 3;
    if (rules.scattersPay) {
        // Two scatters win here but do not trigger, so isWin alone does not tell that free spins
        // start.
        scatters.isWin = scatters.Count() >= 2;
        scatters.pay = scatters.isWin ? scatterPays.Pay(Scatter, scatters.Count()) : 0;
        scatters.amount = stake.totalBet * scatters.pay * scatterMultiplier;
    } else {
        scatters.isWin = award.scatterTrigger;
    }
    return award;
}

PayTable ScatterPays(const ServerPays& server) {
    return ServerPaysOr(kPays, server, kServerTableAbove + 1);
}

}  // namespace gh::duel_line
