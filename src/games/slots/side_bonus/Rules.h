// The rules of TimberFiesta and HarborSkipper: twenty-five lines read from the first cell, a wild that doubles a
// line once, a scatter that pays the total bet from two, and bonus symbols on the left and on the right whose wins
// the server values. Plain code, shared with the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::side_bonus {

// Symbols 1 to 10 pay on lines; each game names them.
enum SideBonusSymbol {
    kFirstLineSymbol = 1,
    kLastLineSymbol = 10,
    Wild = 11,     // follows a line's first symbol and doubles the line; it can't start a run
    Scatter = 12,  // pays anywhere
    L_Bonus = 13,
    R_Bonus = 14,
};

constexpr int kScattersToStart = 3;
// A side counts five symbols at most; five collect its whole value.
constexpr int kMostBonusSymbols = 5;

extern const Grid kGrid;
extern const LineTable kLines;
// Lines pay these times the line bet, the scatter times the total bet.
extern const PayTable kPays;

// From how many entries on the server's pay table its lines and its scatters take over from the game's own.
struct ServerTableSizes {
    std::size_t lines = 0;
    std::size_t scatters = 0;
};

// One side's symbols and what they won.
struct SideBonus {
    int symbol = 0;
    Cells cells;  // every one of them, even beyond the fifth
    double value = 0;
    double win = 0;

    int Count() const { return std::min<int>(static_cast<int>(cells.size()), kMostBonusSymbols); }
    bool IsWin() const { return !cells.empty(); }
};

// The two sides' values and wins as the server sent them.
struct SideBonusValues {
    double left = 0;
    double right = 0;
    double leftWin = 0;
    double rightWin = 0;
};

struct SideBonusAward {
    Outcome outcome;  // its `extra` holds both sides' wins
    SideBonus left{.symbol = L_Bonus};
    SideBonus right{.symbol = R_Bonus};
};

// What a side's symbols collect of its value: a fifth each.
double SideBonusWin(double value, int count);

class SideBonusCalculator {
public:
    SideBonusCalculator(const ServerPays& server, ServerTableSizes sizes);

    // Lines and scatters at `stake`, whose multiplier is the free game's. Outside a free game the bonus symbols win
    // what `values` says; in one they are not judged.
    SideBonusAward AwardCal(const Board& board, const Stake& stake, bool freeGame, const SideBonusValues& values) const;

    // The pays in force, for the help pages.
    PayTable Pays() const;

private:
    PayTable linePays_;
    PayTable scatterPays_;
};

}  // namespace gh::side_bonus
