/*
 * Prices a board on the 5 by 3 grid: AwardCal walks each symbol over the reels, looks its run up
 * in a pay table and turns the pay into money. The table is kPays unless the caller passes
 * another. ShapeOf works back from a run's cells to its reels and ways.
 */
#include "games/slots/SunWyrm/Rules.h"

#include <array>

namespace gh::sun_wyrm {
namespace {

const SymbolRoles kRoles{.wilds = {{Wild}}};
// Reels count from zero here, so 1 is the second reel.
constexpr WaysOptions kWalk{.wildsFrom = 1};

PayTable MakePays() {
    PayTable pays;
    const auto row = [&pays](int symbol, std::array<double, 3> odds) {
        for (int count = 3; count <= 5; ++count) {
            pays.Set(symbol, count, odds[count - 3]);
        }
    };
    // Relies on the enum keeping Nine to Dragon unbroken: a symbol added between them takes this
    // row too.
    for (int symbol = Nine; symbol <= Dragon; ++symbol) {
        row(symbol, {5, 10, 50});
    }
    row(Golden, {10, 20, 100});
    row(GoldenIngot, {25, 50, 250});
    row(GoldenCarp, {40, 80, 400});
    row(GoldenShip, {50, 100, 500});
    row(SunWyrm, {100, 200, 1000});
    row(Wild, {5, 10, 50});
    row(Scatter, {5, 10, 50});
    return pays;
}

}  // namespace

const Grid kGrid(5, 3);
const PayTable kPays = MakePays();

Outcome AwardCal(const Board& board, double totalBet, const PayTable& pays) {
    Outcome outcome;
    const WayReels reels = ReelsOf(kGrid);
    for (int symbol = Nine; symbol <= Wild; ++symbol) {
        Win run = WalkWays(board, reels, symbol, kRoles, kWalk);
        // Runs short of three reels get 0 without a lookup, and the check below drops them with
        // any pay under 1.
        run.pay = run.count >= kScattersToStart ? pays.Pay(symbol, run.count) : 0;
        if (run.pay < 1) {
            continue;
        }
        if (symbol == Scatter) {
            run.amount = run.pay * totalBet * run.ways;
            outcome.scatters = {.cells = run.cells, .isWin = true, .pay = run.pay, .amount = run.amount};
        } else {
            // At a total bet of 50, three aces over 3 ways earn 5 x (50 / 25) x 3 = 30.
            run.amount = run.pay * (totalBet / kUnitsPerWay) * run.ways;
            outcome.wins.push_back(std::move(run));
        }
    }
    return outcome;
}

RunShape ShapeOf(const Cells& cells) {
    // No cells must give 0 ways, not the empty product 1. Cells 0, 3, 4, 5 and 6 give 1 x 3 x 1 =
    // 3.
    RunShape shape{.ways = cells.empty() ? 0 : 1};
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const auto onReel = std::ranges::count_if(cells, [reel](int cell) { return kGrid.ReelOf(cell) == reel; });
        if (onReel > 0) {
            ++shape.reels;
            shape.ways *= static_cast<int>(onReel);
        }
    }
    return shape;
}

std::vector<int> MidSymbolsAt(int level) {
    // Levels outside 1 to 5 get an empty list.
    switch (level) {
        case 1: return {Ingot, Carp, Ship, Dragon};
        case 2: return {GoldenIngot, Carp, Ship, Dragon};
        case 3: return {GoldenIngot, GoldenCarp, Ship, Dragon};
        case 4: return {GoldenIngot, GoldenCarp, GoldenShip, Dragon};
        case 5: return {GoldenIngot, GoldenCarp, GoldenShip, SunWyrm};
        default: return {};
    }
}

}  // namespace gh::sun_wyrm
