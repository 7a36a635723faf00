// What the slots of three reels and three rows share: their lines, and the questions that their awards ask of a board.
// An award over the whole board is a Win on line 0, with the game's award key as its symbol.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::classic {

inline constexpr int kSide = 3;
inline constexpr int kCellCount = kSide * kSide;

// Functions, because the games' own tables are built from them before main starts.
const Grid& ThreeByThree();
// The middle, top and bottom row, the two diagonals, then the three columns.
const LineTable& EightLines();

// Symbols that count as one: the sevens, the fruit.
using Group = std::vector<int>;

bool IsIn(int symbol, const Group& group);
Cells CellsIn(const Board& board, const Group& group);
bool AllIn(const Board& board, const Group& group);
bool AllAlike(const Board& board);
bool AllDifferent(const Board& board);
Cells AllCells();

// The symbols along a line, as a board of three for the questions above.
Board Along(const Board& board, const PayLine& line);
// How many equal symbols it starts with.
int LeadingRun(const Board& symbols);

// Whether a bet is at least the limit, whatever rounding its multiplication left behind.
bool Reaches(double bet, double limit);

// The first `count` cells of the line, paying `pay` times the bet of a line.
Win LineAward(const PayLine& line, int symbol, int count, double pay, const Stake& stake);
Win BoardAward(int key, Cells cells, double pay, double amount);
std::vector<Win> BoardAwards(const Outcome& outcome);

}  // namespace gh::classic
