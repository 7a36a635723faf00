/*
 * Prices a five-reel, four-row board. Each played line is walked from its first reel and paid for
 * the better of two readings: the run the walk finds, or the wilds that lead it. Starfish are
 * counted over the whole board, apart from the lines, and the free games they bring come from a
 * separate function of that count.
 */
#include "games/slots/SunnyShore/Rules.h"

namespace gh::sunny_shore {
namespace {

constexpr std::size_t kServerEntries = 81;

// The starfish is no scatter to the walk: a line whose wilds are followed by one counts for it, and pays nothing.
const SymbolRoles kRoles{.wilds = {{Beauty, 1}}};

// Gives 0 when the first cell is no wild, and the line's full length when every cell is one.
int LeadingWilds(const Board& board, const PayLine& line) {
    const auto other = std::ranges::find_if(line, [&](int cell) { return board.at(cell) != Beauty; });
    return static_cast<int>(other - line.begin());
}

}  // namespace

// The line table below is built from this grid, and globals in one file are initialised in order,
// so the grid must stay first.
const Grid kGrid(5, 4);

// Each entry gives the row to read on each reel, left to right. Order matters: a stake on two
// lines plays the first two entries.
const LineTable kLines = LinesFromRows(
    kGrid, {
               {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {1, 0, 1, 2, 1}, {2, 3, 2, 1, 2},
               {0, 1, 2, 2, 3}, {3, 2, 1, 1, 0}, {2, 1, 0, 1, 2}, {1, 2, 3, 2, 1}, {0, 1, 0, 1, 0}, {3, 2, 3, 2, 3},
               {2, 1, 1, 1, 0}, {1, 2, 2, 2, 3}, {0, 0, 1, 2, 3}, {3, 3, 2, 1, 0}, {2, 1, 2, 3, 2}, {1, 2, 1, 0, 1},
               {0, 0, 1, 0, 0}, {3, 3, 2, 3, 3}, {1, 0, 0, 0, 1}, {2, 3, 3, 3, 2}, {0, 1, 1, 1, 0}, {3, 2, 2, 2, 3},
               {1, 1, 0, 1, 1}, {2, 2, 3, 2, 2}, {0, 1, 2, 3, 3}, {3, 2, 1, 0, 0}, {1, 1, 2, 3, 3}, {2, 2, 1, 0, 0},
               {0, 0, 0, 1, 2}, {3, 3, 3, 2, 1}, {1, 0, 0, 1, 2}, {2, 3, 3, 2, 1}, {0, 1, 1, 2, 3}, {3, 2, 2, 1, 0},
               {1, 0, 1, 2, 3}, {2, 3, 2, 1, 0}, {0, 1, 2, 3, 2}, {3, 2, 1, 0, 1},
           });

// The number after a symbol is the shortest run that pays; the pays follow for each longer run, so
// four cherries pay 20.
const PayTable kPays{
    {Cherry, 2, {2, 8, 20, 80}}, {Lemon, 3, {10, 25, 100}},         {Orange, 3, {12, 30, 125}},
    {Pium, 3, {15, 40, 150}},    {Grape, 3, {20, 80, 200}},         {Watermelon, 3, {40, 200, 1000}},
    {R7, 3, {100, 1000, 5000}},  {Beauty, 2, {2, 100, 1000, 5000}},
};

int FreeGamesFor(int starfish) {
    constexpr int kGamesPerStarfish = 5;
    // Three starfish give 5 * (3 - 1) = 10 games.
    return starfish >= kStarfishToStart && starfish <= kGrid.Reels() ? kGamesPerStarfish * (starfish - 1) : 0;
}

SunnyShore_WinCalculate::SunnyShore_WinCalculate(const ServerPays& server)
    : linePays_(ServerPaysOr(kPays, server, kServerEntries)) {}

Outcome SunnyShore_WinCalculate::AwardCal(const Board& board, const Stake& stake) const {
    Outcome outcome;
    outcome.wins =
        JudgeLines(kLines, stake.lines, [&](const PayLine& line) { return SingleLineAward(board, line, stake); });
    outcome.scatters = CountScatters(board, kGrid, Starfish, kStarfishToStart);
    return outcome;
}

Win SunnyShore_WinCalculate::SingleLineAward(const Board& board, const PayLine& line, const Stake& stake) const {
    if (board.at(line.front()) == Starfish) {
        return {};
    }
    Win run = WalkLine(board, line, kRoles);
    run.pay = linePays_.Pay(run.symbol, run.count);

    // Wilds that lead pay as a run of their own when that is strictly better; five of them are the run itself.
    const int wilds = LeadingWilds(board, line);
    // Wild, wild, cherry, cherry stays four cherries, 20 against 2; three wilds and a lemon become
    // three wilds, 100 against 25.
    if (wilds < run.count && kPays.Pay(Beauty, wilds) > run.pay) {
        run.symbol = Beauty;
        run.count = wilds;
        run.wilds = wilds;
        // Keeps just the leading cells, so they match the shortened count.
        run.cells.resize(wilds);
        run.pay = kPays.Pay(Beauty, wilds);
    }
    // Applied after the choice, so both readings are compared in multiples of the line bet.
    run.amount = run.pay * stake.LineBet() * stake.multiplier;
    return run;
}

}  // namespace gh::sunny_shore
