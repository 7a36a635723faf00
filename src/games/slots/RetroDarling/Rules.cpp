/*
 * Judges a board from the values handed in, with no state between calls. DarlingLines walks and
 * prices the bet lines, StampedWin works from those priced wins, and Evaluate joins both with the
 * car cells into one Outcome. The order matters, since a stamp multiplies an amount that must
 * already be set.
 */
#include "games/slots/RetroDarling/Rules.h"

#include "slot/kit/rules/LineSets.h"

namespace gh::retro_darling {
namespace {

constexpr int kLastCount = 5;

// The walk of one line. The run's symbol starts as the lips; the first other symbol takes its place, and after that
// only it and the lips go on.
Win WalkDarlingLine(const Board& board, const PayLine& line) {
    // Lips, lips, ace, ace, king gives the ace with count 4 and wilds 2. If no other symbol turns
    // up, the run stays one of lips.
    Win run{.symbol = 嘴唇};
    bool leading = true;
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (symbol == 0) {
            break;
        }
        if (symbol == 嘴唇) {
            ++run.wilds;
        } else if (leading) {
            run.symbol = symbol;
            leading = false;
        } else if (symbol != run.symbol) {
            break;
        }
        ++run.count;
        run.cells.push_back(cell);
    }
    return run;
}

}  // namespace

const Grid kGrid(5, 4);

const LineTable kLines = TwentyFiveLines5x4();

const PayTable kPays = [] {
    PayTable table{
        {黃十, 3, {5, 15, 100}},        {綠J, 3, {5, 15, 100}},           {紫Q, 3, {5, 15, 100}},
        {藍K, 3, {10, 25, 150}},        {紅A, 3, {12, 25, 150}},          {高跟鞋, 3, {15, 50, 200}},
        {香水, 3, {15, 50, 200}},       {紅髮女郎, 3, {25, 100, 500}},    {白髮女郎, 3, {50, 300, 1000}},
        {金髮女郎, 3, {75, 500, 2500}}, {黑髮女郎, 3, {100, 1000, 5000}},
    };
    // With this key the own table has 67: one here and six counts for each of eleven symbols. The
    // server's rows bring it to the 81 that kRoomTableKeys asks for.
    table.Set(0, 0, 0);
    for (int symbol = 黃十; symbol <= 黑髮女郎; ++symbol) {
        for (int count = 0; count < 3; ++count) {
            table.Set(symbol, count, 0);
        }
    }
    return table;
}();

PayTable ServerPayTable() {
    PayTable table = kPays;
    const double lips[] = {0, 0, 0, 50, 250, 1000};
    for (int count = 0; count <= kLastCount; ++count) {
        table.Set(嘴唇, count, lips[count]);
        table.Set(跑車, count, 0);
    }
    table.Set(嘴唇_FreeGame, 0, 0);
    table.Set(嘴唇_FreeGame, 1, 0);  // key 141, the free game's own
    return table;
}

PayTable PaysFor(const ServerPays& room) {
    // One key short, at 80, the own odds stay in force and five lips pay nothing.
    return ServerPaysOr(kPays, room, kRoomTableKeys);
}

std::vector<Win> DarlingLines(const Board& board, const Stake& stake, const PayTable& pays) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkDarlingLine(board, line);
        run.pay = pays.Pay(run.symbol, run.count);
        run.amount = stake.betUnit * run.pay;
        return run;
    });
}

double StampedWin(const std::vector<Win>& wins, const Board& board, const std::vector<int>& stamps) {
    double added = 0;
    for (const Win& win : wins) {
        // Stamps on one line multiply each other: 2 and 3 make 6, so a win of 50 adds 250.
        double factor = 1;
        for (const int cell : win.cells) {
            const int stamp = cell - kFirstStampCell;
            // IsStampCell must hold before the index is used, as cells 0 to 3 would give a
            // negative one.
            if (board.at(cell) == 嘴唇 && IsStampCell(cell) && stamp < std::ssize(stamps) && stamps[stamp] > 1) {
                factor *= stamps[stamp];
            }
        }
        added += win.amount * (factor - 1);
    }
    return added;
}

Cells CarCells(const Board& board) {
    return CellsWith(board, 跑車);
}

int FreeSpinsFor(int cars) {
    // Four cars give 10 + 5 = 15; a sixth car falls outside the range and gives 0.
    return cars >= 3 && cars <= kLastCount ? 10 + 5 * (cars - 3) : 0;
}

Cells StampedLips(const Board& board) {
    Cells cells;
    for (const int cell : CellsWith(board, 嘴唇)) {
        if (IsStampCell(cell)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

Outcome Evaluate(const Board& board, const Stake& stake, const PayTable& pays, const std::vector<int>& stamps,
                 bool stampsCount) {
    Outcome outcome{.wins = DarlingLines(board, stake, pays)};
    outcome.scatters.cells = CarCells(board);
    if (stampsCount) {
        // Kept apart from the line amounts, which stay unmultiplied in wins.
        outcome.extra = StampedWin(outcome.wins, board, stamps);
    }
    return outcome;
}

}  // namespace gh::retro_darling
