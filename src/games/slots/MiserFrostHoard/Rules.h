// MiserFrostHoard's symbols and pays, and what a board wins: twenty-five lines without wilds, and balls that pay
// their values once six or more of them lie on the board, multiplied by the stars among them. Plain code, shared with
// the dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::miser_frost_hoard {

enum MiserFrostHoard_slotName {
    None = 0,
    Balance,
    Keys,
    Clock,
    Purse,
    Book,
    Bar,
    Bar2,
    Bar3,
    Miser,
    Logo,
    Scatter,     // a ball with a value
    AllWinStar,  // a ball that multiplies the others
    Respin,      // a ball with a value, that opens a respin sequence
};

extern const Grid kGrid;
extern const LineTable kLines;
inline constexpr int kCells = 15;
// Six balls or more pay.
inline constexpr int kBallsToPay = 6;
// What the star multiplier is stored as when more stars lie on the board than the table has entries for.
inline constexpr int kBeyondTheStars = 114514;

// Lines pay these times the line bet.
extern const PayTable kPays;

// The multiplier of so many stars.
int StarMultiplier(int stars);

// The balls of a board.
struct Balls {
    Cells all;     // every ball, in cell order
    Cells paying;  // those with a value: the scatter and respin balls
    Cells stars;
    Cells respins;
    std::vector<int> starsUpToReel;  // entry r: the stars on reels 0 to r
    bool isWin = false;              // six balls or more
    int multiplier = 1;              // of the stars, when the balls pay
    std::vector<int> values;         // each cell's ball value after the multiplier; 0 where none
    double amount = 0;               // the balls' win

    int Count() const { return static_cast<int>(all.size()); }
    bool HasRespin() const { return !respins.empty(); }
    // The sum of the paying balls' values after the multiplier.
    int Multiple() const;
    // The sum of every cell's value: the paying balls' after the multiplier, any other as it was sent.
    int ValueSum() const;
};

struct MiserAward {
    Outcome outcome;  // the lines; the balls' win is its extra
    Balls balls;
    Cells misers;
};

class MiserFrostHoard_WinCalculate {
public:
    // `values` holds each cell's ball value as the server sent it.
    MiserAward AwardCal(const Board& board, const std::vector<int>& values, const Stake& stake) const;

private:
    Balls ScatterCal(const Board& board) const;
    void ScatterCount(Balls& balls, const std::vector<int>& values, const Stake& stake) const;
};

}  // namespace gh::miser_frost_hoard
