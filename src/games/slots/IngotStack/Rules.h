// IngotStack's symbols, five lines and pays, and what its boards win: lines of three where mixed bars count as AnyBar,
// scatter marks carried beside the cells, ingot lines of the nine-cell respin, and the gold board of 25 cells whose
// lines of three ingots are awarded in five framed groups. Plain code, shared with the dealer.
#pragma once

#include <array>
#include <map>
#include <optional>

#include "games/slots/classic/Rules.h"

namespace gh::ingot_stack {

enum IngotStack_slotName {
    None = 0,
    Seven,
    _3Bar,
    _2Bar,
    _1Bar,
    Lemon,
    Cherry,
    Plum,
    IngotStack,  // the ingot, which the respins count
    Wild,
    Scatter,  // a mark beside a cell, not a symbol of its own
    AnyBar,   // a line of mixed bars
};

// The roulette's awards, and their keys in the pay table.
enum IngotStack_Award {
    Big_Bonus = 121,
    Medium_Bonus = 122,
    Small_Bonus = 123,
    Mini_Bonus = 124,
    Bonus_X3 = 125,
    Bonus_X5 = 126,
    Bonus_X7 = 127,
};

using classic::kCellCount;
constexpr int kMarksFrom = kCellCount;  // the cell map's keys 9 to 17 mark scatters over cells 0 to 8
constexpr int kScatterShow = 3;         // marks from which they are shown; they pay nothing
constexpr int kServerTableFrom = 81;

const LineTable& Lines();
// Lines pay so many line bets; the roulette's awards so many total bets.
extern const PayTable kPays;

// The room's table once it has kServerTableFrom keys, else the game's own, in which a missing key pays 0.
PayTable PaysInUse(const std::map<int, int>& room);

// One line, walked from its first cell that is not empty: a bar of another kind makes the run AnyBar and a cell of
// any other symbol is passed over, a wild follows anything, and an ingot that starts it counts only what follows.
Win ReadLine(const Board& board, int line, const PayTable& pays, double lineBet);
std::vector<Win> LineWins(const Board& board, int lines, const PayTable& pays, double lineBet);

// The cells whose mark is a scatter; `cells` is the whole cell map, symbols then marks.
Cells ScatterMarks(const Board& cells);

// --- The nine-cell respin ---

// The played lines whose cells, after any empty ones, are all ingots.
std::vector<int> IngotLines(const Board& board, int lines);
// Each ingot line pays kIngotLineOdds line bets; five or more, kAllIngotLinesOdds.
constexpr double kIngotLineOdds = 10;
constexpr double kAllIngotLinesOdds = 100;
double IngotLinesPay(int ingotLines, double lineBet);
// The lines that a respin's award code names: 91 to 95 name one to five, 99 all of them.
int IngotLinesOfAward(int award);

// --- The gold board: five columns of five, cell = column x 5 + row ---

constexpr int kGoldSide = 5;
constexpr int kGoldCells = kGoldSide * kGoldSide;
constexpr int kGoldCentre = 12;
constexpr int kGroups = 5;
constexpr int kGroupLines = 5;
const Grid& GoldGrid();
// Line 0 to 24: group by group, each its middle row, first row, last row and two diagonals.
const LineTable& GoldLines();
// The lines of three ingots.
std::vector<int> GoldWins(const Board& board);
// The jackpots that a group pays, as indices into the room's odds: 5 - position for each line of it that won, or 0
// alone for all five.
std::vector<int> GroupJackpots(const std::vector<int>& wonLines, int group);
// A group's value, in total bets. An odds list too short to reach counts 1.
double GroupOdds(const std::vector<int>& wonLines, int group, const std::vector<double>& odds);
// The cells of the 3x3 board as they sit in the middle of the gold board.
int GoldCellOf(int cell);

// --- The roulette: sixteen sectors; the wheel turned 22.5 x s degrees clockwise shows sector s ---

constexpr int kSectors = 16;
extern const std::array<int, kSectors> kSectorAwards;
// The sector that shows the award; `draw`, below DrawsOf(award), picks among sectors alike. Nothing for another code.
std::optional<int> SectorOf(int award, int draw);
int DrawsOf(int award);
double RouletteOdds(int award);

}  // namespace gh::ingot_stack
