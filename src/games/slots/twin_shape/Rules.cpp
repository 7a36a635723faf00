/*
 * Prices a settled board for the twin-shape games from constant tables, keeping no state between
 * calls. ShapeWins pays the played lines, while AllOverAward separately tests whether the cells
 * together fill the screen, and WholeScreenKey turns that finding into a table key.
 */
#include "games/slots/twin_shape/Rules.h"

#include "slot/kit/rules/BestWay.h"

namespace gh::twin_shape {
namespace {

constexpr double kWildDoubles = 2;
// Highest keeps several wilds in one run from multiplying together: W, W, 3, 3 is doubled once,
// not twice.
const SymbolRoles kRoles{.wilds = {{Wild, kWildDoubles}}, .stacking = WildStacking::Highest};

// Symbols that can lead a screen of the top family.
constexpr int kFamilyLeaders = 3;

}  // namespace

const Grid kGrid(5, 3);

// Cells number down each reel, so reel 0 holds 0 to 2 and reel 1 holds 3 to 5. The order matters,
// as a stake of n lines plays the first n shapes.
const LineTable kShapeLines = {
    {1, 4, 7, 10, 13},  // the middle row
    {0, 3, 6, 9, 12},   // the top row
    {2, 5, 8, 11, 14},  // the bottom row
    {0, 4, 8, 10, 12},  // V
    {2, 4, 6, 10, 14},  // upturned V
    {0, 3, 7, 11, 14},  // stairs down
    {2, 5, 7, 9, 12},   // stairs up
    {1, 3, 7, 11, 13},  // zigzags through the middle
    {1, 5, 7, 9, 13},
};

const LineTable kLines = BothWays(kShapeLines);

// Count 9 can't clash with a line run, which has at most five cells.
const PayTable kPays{
    {1, 3, {50, 100, 300}}, {2, 3, {20, 40, 200}}, {3, 3, {12, 30, 150}},
    {4, 3, {10, 20, 120}},  {5, 3, {7, 15, 100}},  {6, 3, {7, 15, 100}},
    {7, 3, {3, 10, 50}},    {8, 3, {2, 5, 20}},    {Wild, 3, {30, 150, 1000}},
    {1, 9, {2000}},         {2, 9, {1000}},        {3, 9, {700}},
    {4, 9, {500}},          {5, 9, {400}},         {6, 9, {400}},
    {7, 9, {200}},          {8, 9, {100}},
};

std::vector<Win> ShapeWins(const Board& board, const Stake& stake, const PayTable& pays) {
    return BestWayLines(kShapeLines, stake.lines, [&](const PayLine& line) {
        Win run = WalkLine(board, line, kRoles);
        // A run of wilds keeps the wild as its symbol, and an empty first cell counts nothing.
        run.pay = pays.Pay(run.symbol == kNone ? Wild : run.symbol, run.count);
        // At a line bet of 1, the run 3, W, W gives 1 x 2 x 12 = 24.
        run.amount = stake.LineBet() * run.multiplier * run.pay;
        return run;
    });
}

WholeScreenAward AllOverAward(const Board& board, int family) {
    WholeScreenAward award;
    bool mixed = false;
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        const int symbol = board[cell];
        if (cell == 0) {
            // A symbol above the wild leaves the count at 0, so the remaining 14 cells can't reach
            // 15.
            if (symbol <= Wild) {
                award.symbol = symbol;
                ++award.count;
            }
        } else if (symbol == award.symbol) {
            ++award.count;
        } else if (award.symbol < kFirstSymbol || award.symbol > kFamilyLeaders) {
            break;
        } else if (symbol >= kFirstSymbol && symbol <= family) {
            // A cell outside the family is passed over uncounted, which alone leaves the total
            // short of a full screen.
            ++award.count;
            mixed = true;
        }
    }
    if (award.count == kGrid.CellCount()) {
        award.kind = mixed ? WholeScreen::AllAny : award.symbol != kNone ? WholeScreen::AllOver : WholeScreen::AllSpace;
    }
    return award;
}

int WholeScreenKey(const WholeScreenAward& award) {
    switch (award.kind) {
        case WholeScreen::AllOver: return PayKey(award.symbol, kWholeScreenCount);
        case WholeScreen::AllSpace: return kAllSpaceKey;
        case WholeScreen::AllAny: return kAllAnyKey;
        case WholeScreen::None: break;
    }
    return 0;
}

}  // namespace gh::twin_shape
