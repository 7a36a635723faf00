/*
 * Turns a finished board into results without keeping any state between calls: line wins, the rose
 * award, scatter counts, free spins and pool entries. Evaluate prices lines from the constant
 * tables, while FlowerCal reads the roses apart from them. A round with several screens is cut up
 * by ScreenOf first.
 */
#include "games/slots/DuchessBloom/Rules.h"

#include "slot/kit/rules/LineSets.h"

#include <optional>

namespace gh::duchess_bloom {
namespace {

const SymbolRoles kRoles{.wilds = {{Wild}}, .scatters = {Scatter, Hight, Respin, Hight_s}};

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLines5x3();

// The three pays are for runs of 3, 4 and 5, so Beauty pays 20, 100 or 500.
const PayTable kPays{
    {Q, 3, {5, 20, 100}},      {K, 3, {5, 20, 100}},        {A, 3, {5, 20, 100}},       {Witch, 3, {10, 25, 150}},
    {Beast, 3, {15, 50, 200}}, {Beauty, 3, {20, 100, 500}}, {Logo, 3, {50, 200, 1000}}, {Wild, 3, {50, 200, 1000}},
};

bool IsRose(int symbol) {
    return symbol == Hight || symbol == Respin || symbol == Hight_s;
}

// A line that opens with wilds reads on as the first other symbol, or pays as the wilds alone when that pays more.
// A line that reads three or more wins, and is shown, even where the stake prices it at nothing.
Outcome Evaluate(const Board& screen, const Stake& stake) {
    Outcome outcome;
    // Lines are numbered from 1 but stored from 0, and a stake on more lines than the table holds
    // stops at its end.
    for (int line = 1; line <= std::min<int>(stake.lines, std::ssize(kLines)); ++line) {
        Win run = WalkBestRun(screen, kLines[line - 1], kRoles, kPays);
        if (run.pay <= 0) {
            continue;
        }
        run.line = line;
        run.amount = run.pay * stake.LineBet() * stake.multiplier;
        outcome.wins.push_back(std::move(run));
    }
    return outcome;
}

Roses FlowerCal(const Board& screen, const std::vector<int>& multipliers) {
    Roses roses;
    for (int cell = 0; cell < std::ssize(screen); ++cell) {
        const int symbol = screen[cell];
        if (!IsRose(symbol)) {
            continue;
        }
        // A rose with no multiplier sent for its cell counts as 1.
        roses.positionRate.push_back({cell, cell < std::ssize(multipliers) ? multipliers[cell] : 1});
        roses.bools.at(kGrid.ReelOf(cell)) = true;
        if (symbol == Hight_s) {
            roses.goldPostion = cell;
        } else if (symbol == Respin) {
            roses.respinPostion = cell;
        }
    }
    // The run starts at the first reel and ends at the first gap: roses on reels 0, 1 and 3 give
    // an axis of 2.
    while (roses.axis < std::ssize(roses.bools) && roses.bools[roses.axis]) {
        ++roses.axis;
    }
    for (const auto& [cell, multiplier] : roses.positionRate) {
        if (roses.Counts(cell)) {
            ++roses.count_Flowe;
            roses.TotalRate += multiplier;
        }
    }
    return roses;
}

// Numbers the scatters in cell order and leaves 0 on reels without one: scatters on reels 0, 2 and
// 3 give {1, 0, 2, 3, 0}.
std::array<int, 5> ScatterAxis(const Board& screen) {
    std::array<int, 5> axis{};
    int count = 0;
    for (int cell = 0; cell < std::ssize(screen); ++cell) {
        if (screen[cell] == Scatter) {
            axis.at(kGrid.ReelOf(cell)) = ++count;
        }
    }
    return axis;
}

int FreeSpinsFor(int scatters, bool inFreeGame) {
    switch (std::min(scatters, 5)) {
        // Two scatters win only during free games, as a retrigger.
        case 2: return inFreeGame ? 3 : 0;
        case 3: return 7;
        case 4: return 10;
        case 5: return 15;
        default: return 0;
    }
}

int PoolEntry(int roses) {
    // Entries run from 1 to kPoolCount; larger rose counts share the last.
    return roses < kFewestPoolRoses ? 0 : std::min(roses, kFewestPoolRoses + kPoolCount - 1) - kFewestPoolRoses + 1;
}

std::optional<int> MultiplierBand(int multiplier) {
    if (multiplier <= 1 || multiplier > kLargestMultiplier) {
        return std::nullopt;
    }
    // Bands are 2 to 5, 6 to 29, and 30 upwards.
    return multiplier <= 5 ? 0 : multiplier < 30 ? 1 : 2;
}

Board ScreenOf(const std::vector<int>& cells, int index) {
    // Clamping both ends gives an empty board for a screen past the last one.
    const auto from = std::min<std::ptrdiff_t>(std::ssize(cells), index * kCellsPerScreen);
    const auto to = std::min<std::ptrdiff_t>(std::ssize(cells), from + kCellsPerScreen);
    return Board(cells.begin() + from, cells.begin() + to);
}

}  // namespace gh::duchess_bloom
