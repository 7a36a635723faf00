// LotusLadRisen2's symbols, cell codes, fifteen lines paid from both ends and pays, and what a board wins: a board
// whose cells other than wilds all show one symbol pays that symbol's all-of-a-kind award instead of lines, two or
// three StoneSage wilds multiply the whole win, and three to five scatters win free games. Plain code, shared with the
// dealer.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::lotus_lad_risen2 {

enum LotusLadRisen2_slotName {
    None = 0,
    WaterBottle,
    Whisky,
    HunTianling,
    FireSpear,
    Motorcycle,
    Doctor,
    AoGuang,
    Lotuslad,
    Wild,
    StoneSageWild,
    Scatter,
};

// The server sends cells as codes 1 to 13; 11 and 12 are wilds that start a Big and a VeryBig change.
enum CellCode { kWildCode = 9, kStoneSageCode = 10, kBigCode = 11, kVeryBigCode = 12, kScatterCode = 13 };

enum class Trantype { None = 0, Big = 1, VeryBig = 2 };

constexpr int kAllOfAKind = 6;  // the count of an all-of-a-kind award's key
constexpr int kFromRight = 15;  // line n read from the right is line n + 15

extern const Grid kGrid;
// Lines 1 to 15 from the left, then the same read from the right.
extern const LineTable kLines;
// Lines pay so many line bets; an all-of-a-kind award (count 6) so many total bets.
extern const PayTable kPays;

// A code's symbol; any other number stays as it is.
int Escape(int code);
// The code that stands for a symbol, for the records.
int CodeOf(int symbol);
Board Symbols(const Board& codes);

// The free games that 3, 4 or 5 scatters win; 0 for any other count.
int FreeGamesFor(int scatters);

struct ChangeInfo {
    int slot = None;  // the all-of-a-kind symbol
    Trantype trantype = Trantype::None;
    int axis = 0;  // the reel the change centres on
};

struct Evaluation {
    Outcome outcome;  // the lines, or the all-of-a-kind award alone in `extra`, all times the StoneSage multiplier
    ChangeInfo change;
    int Wild2_Rate = 0;  // StoneSage wilds
    Cells scatters;
};

// `codes` is the final board as the server sends it. In a free game the lines pay at `stake.multiplier`.
Evaluation AwardCal(const Board& codes, const Stake& stake);

}  // namespace gh::lotus_lad_risen2
