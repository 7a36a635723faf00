#include "games/slots/Wendimere/Rules.h"

namespace gh::wendimere {
namespace {

// Keys from 140 on (count + 10 x symbol) are read as key 0.
constexpr int kLastKey = 139;
constexpr int kWildCounts = 9;

int PayKey(int symbol, int count) {
    return count + 10 * symbol;
}

// The walk of one line. Until its symbol is known, empty cells are passed over, a multiplied wild makes it a wild
// line and any other symbol, the plain wild too, becomes its symbol. After that only that symbol and the wilds go on.
Win WalkWendimereLine(const Board& board, const PayLine& line) {
    Win run;
    int wildOdds = 0;
    for (const int cell : line) {
        const int symbol = board.at(cell);
        if (run.symbol == 0) {
            if (symbol == 0) {
                continue;
            }
            run.symbol = WildAdds(symbol) > 0 ? Wild : symbol;
        } else if (symbol != run.symbol && !IsWild(symbol)) {
            break;
        }
        wildOdds += WildAdds(symbol);
        run.wilds += IsWild(symbol) ? 1 : 0;
        ++run.count;
        run.cells.push_back(cell);
    }
    run.multiplier = wildOdds > 0 ? wildOdds : 1;
    return run;
}

}  // namespace

const Grid kGrid(5, 3);

// Line 1 is the middle row, line 2 the top and line 3 the bottom.
const LineTable kLines =
    LinesFromRows(kGrid, {
                             {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {0, 1, 2, 1, 0}, {2, 1, 0, 1, 2},
                             {1, 0, 0, 0, 1}, {1, 2, 2, 2, 1}, {0, 0, 1, 2, 2}, {2, 2, 1, 2, 1}, {1, 0, 1, 2, 1},
                             {1, 2, 1, 0, 1}, {0, 1, 1, 1, 0}, {2, 1, 1, 1, 2}, {0, 1, 0, 1, 0}, {2, 1, 2, 1, 2},
                             {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1}, {0, 0, 2, 0, 0}, {2, 2, 0, 2, 2}, {0, 2, 2, 2, 0},
                             {2, 0, 0, 0, 2}, {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {1, 0, 1, 0, 1}, {1, 2, 1, 2, 1},
                         });

// The book pays more for three than the hat does.
const PayTable kPays = [] {
    PayTable table{
        {Logo, 3, {50, 200, 1000}}, {Wendimere, 3, {20, 100, 500}},
        {Rabbit, 3, {18, 60, 300}}, {Hat, 3, {15, 50, 200}},
        {Book, 3, {20, 25, 150}},   {Teapot, 3, {5, 20, 100}},
        {A, 3, {2, 10, 50}},        {K, 3, {2, 10, 50}},
        {Q, 3, {1, 5, 25}},         {J, 3, {1, 5, 25}},
        {Wild, 3, {50, 200, 1000}},
    };
    table.Set(0, 0, 0);
    for (int symbol = Logo; symbol <= Wild; ++symbol) {
        for (int count = 0; count < 3; ++count) {
            table.Set(symbol, count, 0);
        }
    }
    for (int count = 0; count <= 5; ++count) {
        table.Set(Cat, count, 0);
    }
    return table;
}();

PayTable ServerPayTable() {
    PayTable table = kPays;
    for (int count = 6; count < kWildCounts; ++count) {
        table.Set(Wild, count, 0);
    }
    for (int count = 0; count <= 5; ++count) {
        table.Set(Wildx2, count, 0);  // the hearts' row, keys 130 to 135
    }
    return table;
}

std::vector<Win> WendimereLines(const Board& board, const Stake& stake, std::size_t roomKeys) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkWendimereLine(board, line);
        const int key = PayKey(run.symbol, run.count);
        run.pay = roomKeys < kRoomTableKeys || key > kLastKey ? 0 : kPays.Pay(run.symbol, run.count);
        run.amount = run.pay * stake.betUnit * run.multiplier;
        return run;
    });
}

Cells CatCells(const Board& board) {
    return CellsWith(board, Cat);
}

}  // namespace gh::wendimere
