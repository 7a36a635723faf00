/*
 * Reads a finished board in three independent ways: line wins from the line and pay tables, orbs
 * with their multipliers, and scatters counted reel by reel. Nothing is kept between calls, so the
 * readings can run in any order. The remaining functions map a count or multiplier to an award or
 * a size.
 */
#include "games/slots/AbyssHexer/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::abyss_hexer {
namespace {

// Orbs stand with the scatters so that they end a line's run and no wild stands in for them.
const SymbolRoles kRoles{.wilds = {{Wild}}, .scatters = {Scatter, BBall, PBall}};

}  // namespace

const Grid kGrid(5, 3);

const LineTable kLines = TwentyFiveLines5x3();

const PayTable kPays{
    {J, 3, {10, 25, 150}},      {Q, 3, {10, 25, 150}},       {K, 3, {10, 25, 150}},
    {A, 3, {10, 25, 150}},      {Princet, 3, {10, 25, 150}}, {Princess, 3, {15, 50, 200}},
    {Witch, 3, {20, 100, 500}}, {Logo, 3, {50, 200, 1000}},  {Wild, 3, {50, 200, 1000}},
};

bool IsOrb(int symbol) {
    return symbol == BBall || symbol == PBall;
}

// A line that opens with wilds reads on as the first other symbol, or pays as the wilds alone when that pays more.
Outcome Evaluate(const Board& grid, const Stake& stake) {
    return {.wins = JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
                Win run = WalkBestRun(grid, line, kRoles, kPays);
                run.amount = run.pay * stake.LineBet() * stake.multiplier;
                return run;
            })};
}

Orbs OrbCal(const Board& grid, const std::vector<int>& multipliers) {
    Orbs orbs;
    // Only a list longer than the 15 cells carries values from after the extra reel; otherwise
    // each `after` stays empty and both rates stay 0.
    const bool feature = std::ssize(multipliers) > kCells;
    for (int cell = 0; cell < std::ssize(grid); ++cell) {
        if (!IsOrb(grid[cell])) {
            continue;
        }
        Orbs::Orb orb{.cell = cell, .multiplier = cell < std::ssize(multipliers) ? multipliers[cell] : 0};
        if (feature && cell + kCells < std::ssize(multipliers)) {
            orb.after = multipliers[cell + kCells];
            orbs.maxRate = std::max(orbs.maxRate, *orb.after);
            orbs.countRate += *orb.after;
        }
        orbs.orbPositionRate.push_back(orb);
        if (grid[cell] == PBall) {
            orbs.purplePostion = cell;
        }
    }
    return orbs;
}

std::array<int, 5> ScatterAxis(const Board& grid) {
    std::array<int, 5> axis{};
    int count = 0;
    for (int cell = 0; cell < std::ssize(grid); ++cell) {
        count += grid[cell] == Scatter;
        // Cells run down each reel in turn, so a reel's last cell leaves its final count: scatters
        // on cells 1, 7 and 14 give 1, 1, 2, 2, 3.
        axis.at(kGrid.ReelOf(cell)) = count;
    }
    return axis;
}

int FreeSpinsFor(int scatters) {
    switch (std::min(scatters, 5)) {
        case 3: return 7;
        case 4: return 12;
        case 5: return 20;
        default: return 0;
    }
}

int SizeClass(int multiplier) {
    return multiplier < 3 ? 0 : multiplier <= 5 ? 1 : multiplier <= 9 ? 2 : multiplier <= 29 ? 3 : 4;
}

int TotalSizeClass(int multiplier) {
    constexpr int kLargestFrom = 50;
    // A total of 30 is class 4 by SizeClass but is held to 3 here.
    return multiplier >= kLargestFrom ? 4 : std::min(SizeClass(multiplier), 3);
}

}  // namespace gh::abyss_hexer
