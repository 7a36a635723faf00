/*
 * Scores a board by walking it reel by reel from the left, and finds the cells that matter to an
 * airplane strike. WaysOf opens one record per cell of reel 1 and follows its symbol to the right;
 * Evaluate turns the paying records into wins and adds the scatters. The strike helpers read the
 * same board independently of the pay. Nothing here changes the board or keeps state between
 * calls; the functions share just the constant grid and pay table.
 */
#include "games/slots/SkyFalcon/Rules.h"

namespace gh::sky_falcon {
namespace {

// The wilds stand in on the cell's side alone: a wild cell matches a drone, but when the symbol
// followed is itself Wild, a drone cell does not match.
bool Matches(int cell, int symbol) {
    return cell == symbol || cell == Wild || cell == Boom_Wild;
}

}  // namespace

const Grid kGrid(5, 4);

const PayTable kPays = [] {
    // The number after the symbol is the reel count its first odds belong to, so a drone pays 0
    // over two reels, 20 over three, 40 over four and 60 over five.
    PayTable table{
        {AircraftCarrier, 2, {10, 30, 60, 80}},
        {Helicopter, 2, {0, 25, 50, 70}},
        {Drone, 2, {0, 20, 40, 60}},
        {Missile, 2, {0, 20, 30, 50}},
        {Logo, 2, {0, 16, 30, 50}},
        {Radar, 2, {0, 12, 25, 40}},
        {Helmet, 2, {0, 12, 25, 40}},
        {A, 2, {0, 3, 8, 15}},
        {K, 2, {0, 3, 8, 15}},
        {Q, 2, {0, 2, 5, 10}},
        {J, 2, {0, 2, 5, 10}},
    };
    table.Set(0, 0, 0);
    // The rows above start at two reels, yet a way that ends on reel 1 looks up count 1, so the
    // short counts need entries too.
    for (int symbol = AircraftCarrier; symbol <= J; ++symbol) {
        table.Set(symbol, 0, 0);
        table.Set(symbol, 1, 0);
    }
    table.Set(Helicopter, 0, 5);  // reached only by a repeated symbol, and then only for the sound
    return table;
}();

std::vector<WayRecord> WaysOf(const Board& board) {
    std::vector<WayRecord> records;
    for (const int first : kGrid.CellsOf(0)) {
        WayRecord record{.symbol = board.at(first)};
        const bool repeated =
            std::ranges::any_of(records, [&](const WayRecord& earlier) { return earlier.symbol == record.symbol; });
        if (!repeated) {
            for (int reel = 0; reel < kGrid.Reels(); ++reel) {
                int matches = 0;
                for (const int cell : kGrid.CellsOf(reel)) {
                    if (Matches(board.at(cell), record.symbol)) {
                        ++matches;
                        record.cells.push_back(cell);
                    }
                }
                // The reel that ends the way is recorded as well, so cols can be one longer than
                // count: a way over two reels may hold {1, 1, 0}. The product below therefore
                // stops at count, or that 0 would wipe it out.
                record.cols.push_back(matches);
                if (matches == 0) {
                    break;
                }
                ++record.count;
            }
            record.pay = kPays.Pay(record.symbol, record.count);
            if (record.pay > 0) {
                record.ways = 1;
                for (int reel = 0; reel < record.count; ++reel) {
                    record.ways *= record.cols[reel];
                }
            }
        }
        // A repeated symbol is still pushed, which keeps a record's index equal to its row on reel
        // 1.
        records.push_back(std::move(record));
    }
    return records;
}

Outcome Evaluate(const Board& board, double betUnit) {
    Outcome outcome;
    for (const WayRecord& record : WaysOf(board)) {
        // The count has to be tested too, because a repeated symbol carries pay 1 and would
        // otherwise become a win of no ways.
        if (record.count == 0 || record.pay <= 0) {
            continue;
        }
        Cells cells;
        // Bomb wilds have already counted towards the ways; they are dropped just from the cells
        // of the win.
        std::ranges::copy_if(record.cells, std::back_inserter(cells),
                             [&](int cell) { return board.at(cell) != Boom_Wild; });
        outcome.wins.push_back({.symbol = record.symbol,
                                .count = record.count,
                                .ways = record.ways,
                                .wilds = static_cast<int>(std::ranges::count_if(
                                    record.cells, [&](int cell) { return board.at(cell) == Wild; })),
                                .pay = record.pay,
                                .amount = betUnit * record.pay * record.ways,
                                .cells = std::move(cells)});
    }
    outcome.scatters.cells = CellsWith(board, Scatter);
    return outcome;
}

std::vector<int> StrikeRows(const Board& board) {
    std::vector<int> rows;
    for (const int cell : CellsWith(board, Scatter)) {
        const int row = kGrid.RowOf(cell);
        if (std::ranges::count(rows, row) == 0) {
            rows.push_back(row);
        }
    }
    // Cells run down one reel after another, so scatters at 0, 7 and 14 give rows 0, 3 and 2 until
    // sorted.
    std::ranges::sort(rows);
    return rows;
}

std::vector<int> FirstScatters(const Board& board) {
    std::vector<int> firsts;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Cells cells = kGrid.CellsOf(reel);
        const auto found = std::ranges::find_if(cells, [&](int cell) { return board.at(cell) == Scatter; });
        // The -1 holds the place of a reel without a scatter, so that the index remains the reel.
        firsts.push_back(found == cells.end() ? -1 : *found);
    }
    return firsts;
}

std::vector<int> BoomsPerReel(const Board& board) {
    std::vector<int> booms;
    for (int reel = 0; reel < kGrid.Reels(); ++reel) {
        const Cells cells = kGrid.CellsOf(reel);
        // The size check lets an empty or short board count as having no bomb wilds in its absent
        // cells.
        booms.push_back(static_cast<int>(std::ranges::count_if(
            cells, [&](int cell) { return cell < std::ssize(board) && board[cell] == Boom_Wild; })));
    }
    return booms;
}

}  // namespace gh::sky_falcon
