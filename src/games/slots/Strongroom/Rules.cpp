/*
 * Scores a board of symbols line by line and maps the bonus wheel's awards to boards, wins and
 * wheel positions. Each line is walked from its first cell into a run of one symbol, whose length
 * gives the pay and whose wilds give the multiplier. A bonus spin's win is the sum of the same
 * line wins, so normal and bonus boards are judged alike. Apart from the constant tables no state
 * is kept: results depend on the arguments alone.
 */
#include "games/slots/Strongroom/Rules.h"

#include <cmath>

namespace gh::strongroom {
namespace {

// The run found so far on one line. It starts as a wild so that the first cell can set the symbol,
// and its three factors start at 1 so that a run without special symbols pays its plain amount.
struct Walk {
    int symbol = Wild;
    int count = 0;
    int wilds = 0;
    double exOdds = 1;
    double bonusCnt = 1;
    double bonusOdds = 1;
    Cells cells;
};

// The doubling is assigned, so several Wild or Seven_W still give 2. Multiplier wilds raise
// bonusCnt one by one while bonusOdds keeps the last factor: one Wildx5 gives 2 * 5 = 10, two give
// 3 * 5 = 15.
void Apply(Walk& walk, int symbol) {
    if (symbol == Wild || symbol == Seven_W) {
        walk.exOdds = 2;
    }
    // Indexed by distance from Wildx2, so the four multiplier wilds must stay consecutive and in
    // this order.
    const int factors[] = {2, 3, 5, 8};
    if (symbol >= Wildx2 && symbol <= Wildx8) {
        walk.bonusOdds = factors[symbol - Wildx2];
        ++walk.bonusCnt;
    }
}

// Leading wilds take the symbol of each cell, until one that is no wild; after that, that symbol or any wild goes on.
Walk WalkStrongroomLine(const Board& board, const PayLine& line) {
    Walk walk;
    for (const int cell : line) {
        const int symbol = board.at(cell);
        // Tested before the wild rule, or a leading wild would take 0 as the line's symbol.
        if (symbol == 0) {
            break;
        }
        if (IsWild(walk.symbol)) {
            walk.symbol = symbol;
        } else if (symbol != walk.symbol && !IsWild(symbol)) {
            break;
        }
        // Reached only by cells that belong to the run; the cell that ends it adds no factor.
        Apply(walk, symbol);
        walk.wilds += IsWild(symbol) ? 1 : 0;
        ++walk.count;
        walk.cells.push_back(cell);
    }
    return walk;
}

}  // namespace

// Must stay above kLines, which is built from it during initialization in file order.
const Grid kGrid(5, 4);

// Line 31 takes row 2 on reel 4, the mirror of line 32.
const LineTable kLines = LinesFromRows(
    kGrid, {
               {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}, {3, 3, 3, 3, 3}, {0, 0, 0, 1, 2}, {3, 3, 3, 2, 1},
               {1, 1, 1, 2, 3}, {2, 2, 2, 1, 0}, {0, 1, 2, 2, 2}, {3, 2, 1, 1, 1}, {2, 1, 0, 0, 0}, {1, 2, 3, 3, 3},
               {0, 1, 2, 1, 0}, {3, 2, 1, 2, 3}, {2, 1, 0, 1, 2}, {1, 2, 3, 2, 1}, {0, 1, 2, 3, 3}, {3, 2, 1, 0, 0},
               {3, 3, 2, 1, 0}, {0, 0, 1, 2, 3}, {1, 0, 1, 2, 3}, {2, 3, 2, 1, 0}, {3, 2, 1, 0, 1}, {0, 1, 2, 3, 2},
               {0, 0, 1, 2, 2}, {3, 3, 2, 1, 1}, {1, 1, 2, 3, 3}, {2, 2, 1, 0, 0}, {1, 2, 1, 0, 1}, {2, 1, 2, 3, 2},
               {1, 0, 1, 2, 1}, {2, 3, 2, 1, 2}, {0, 1, 1, 1, 0}, {3, 2, 2, 2, 3}, {1, 0, 0, 0, 1}, {2, 3, 3, 3, 2},
               {1, 2, 2, 2, 1}, {2, 1, 1, 1, 2}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}, {0, 1, 0, 1, 0}, {3, 2, 3, 2, 3},
               {2, 3, 2, 3, 2}, {1, 0, 1, 0, 1}, {2, 2, 1, 2, 2}, {1, 1, 2, 1, 1}, {1, 1, 0, 1, 1}, {2, 2, 3, 2, 2},
               {3, 3, 2, 3, 3}, {0, 0, 1, 0, 0},
           });

const PayTable kPays = [] {
    PayTable table{
        {Strongroom, 3, {80, 500, 5000}}, {Seven_R, 3, {70, 210, 1000}},  {Seven_B, 3, {60, 180, 700}},
        {Seven_W, 3, {50, 150, 500}},     {Bar_3, 3, {32, 96, 320}},      {Bar_2, 3, {26, 78, 260}},
        {Bar_1, 3, {20, 60, 200}},        {Watermelon, 3, {12, 36, 120}}, {Lemon, 3, {10, 30, 100}},
        {WhiteGrape, 3, {8, 24, 80}},     {Cherry, 3, {6, 18, 60}},       {Plum, 3, {4, 12, 40}},
    };
    table.Set(0, 0, 0);
    // The rows above start at three of a kind, but a walk can end after one or two cells, so those
    // counts get an explicit zero.
    for (int symbol = Strongroom; symbol <= Plum; ++symbol) {
        table.Set(symbol, 1, 0);
        table.Set(symbol, 2, 0);
    }
    return table;
}();

std::vector<Win> StrongroomLines(const Board& board, const Stake& stake) {
    return JudgeLines(kLines, stake.lines, [&](const PayLine& line) {
        const Walk walk = WalkStrongroomLine(board, line);
        Win run{.symbol = walk.symbol, .count = walk.count, .wilds = walk.wilds, .cells = walk.cells};
        run.pay = kPays.Pay(walk.symbol, walk.count);
        run.multiplier = walk.exOdds * walk.bonusCnt * walk.bonusOdds;
        run.amount = stake.betUnit * run.pay * run.multiplier;
        return run;
    });
}

Cells WildCells(const Board& board) {
    Cells cells;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (IsWild(board[cell])) {
            cells.push_back(cell);
        }
    }
    return cells;
}

Cells WildSCells(const Board& board) {
    return CellsWith(board, Wild_S);
}

// Only All_Win_x2 is applied here; a wild award counts only through multiplier wilds already on
// the board.
double BonusSpinWin(const Board& board, const Stake& stake, BonusGameAwardKinds award) {
    double win = 0;
    for (const Win& line : StrongroomLines(board, stake)) {
        win += line.amount;
    }
    return award == BonusGameAwardKinds::All_Win_x2 ? 2 * win : win;
}

Board UnderAward(Board board, BonusGameAwardKinds award) {
    const int kinds[] = {Wildx2, Wildx3, Wildx5, Wildx8};
    // Awards 1 to 4 pick x2, x3, x5 and x8; any other value falls outside the range and leaves the
    // board as it was.
    const int index = static_cast<int>(award) - 1;
    if (index >= 0 && index < 4) {
        for (int& symbol : board) {
            symbol = IsWild(symbol) ? kinds[index] : symbol;
        }
    }
    return board;
}

int SegmentOf(BonusGameAwardKinds award, int draw) {
    switch (award) {
        case BonusGameAwardKinds::All_Wilds_x5: return 0;
        case BonusGameAwardKinds::All_Wilds_x3: return 2;
        case BonusGameAwardKinds::Wheel_Spin: return 4;
        case BonusGameAwardKinds::All_Wilds_x2: return 6;
        case BonusGameAwardKinds::All_Wilds_x8: return 8;
        // All_Win_x2 has the five odd segments, and the draw picks one: 450 / 200 is 2, giving
        // segment 5. The clamp keeps draws below 0 or from 1000 up on segments 1 and 9.
        case BonusGameAwardKinds::All_Win_x2: return 1 + 2 * std::clamp(draw / 200, 0, 4);
        default: return 0;
    }
}

float WheelAngle(float degrees) {
    constexpr float kTurn = 360;
    const float angle = std::fmod(degrees, kTurn);
    // fmod keeps the sign of its input, so -90 stays -90 and is moved up to 270.
    return angle < 0 ? angle + kTurn : angle;
}

}  // namespace gh::strongroom
