// The rules of AnchorOdysseyPlus: twenty-five lines read from the left with a wild for every line symbol, and pocket
// watches that pay nothing on a line but carry a credit or one of four jackpots. Three or more start the watch game,
// which the server deals whole: round by round, watches land on a grid of single cells that grows from three rows to
// six as rows fill up, and at the end every watch pays.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "slot/kit/rules/Lines.h"

namespace gh::anchor_odyssey_plus {

enum AOP_slotName {
    Badge = 1,
    Captain,
    Hook,
    OilLamp,
    Beer,
    Telescop,
    Spade,
    Diamond,
    Heart,
    Club,
    Wild,
    Watch,
};

extern const Grid kGrid;
extern const LineTable kLines;
// Bet units on one line.
extern const PayTable kPays;

constexpr int kWatchesForFreeGame = 3;

// What a watch shows: a number of bet units, or one of the jackpot codes. 0 is a watch whose value the game doesn't
// know; it keeps its place so that the values stay in line with the cells.
enum WatchCode { kMini = -2, kMajor = -3, kMinor = -4, kGrand = -5 };
constexpr int kNoWatch = -1;  // an empty row in a column's record
constexpr int kCreditWatch = 1;

// The room's eight jackpot odds: four for a game that was won, four for one that was bought.
struct WatchOdds {
    std::vector<int> odds;  // as the room sent them; a short list matches nothing it lacks
    bool bought = false;

    std::optional<int> At(int code) const;  // the odds of a jackpot code
};

struct WatchStake {
    double betUnit = 1;
    int lines = 1;
    double totalBet = 1;
};

// Kind 1 shows its score in bet units; kinds 2 to 5 the code of the odds that their score is, in multiples of the
// lines played. Halves round to the even neighbour.
int WatchValue(int kind, double score, const WatchStake& stake, const WatchOdds& odds);
// What a watch's face says of its value: the number, 0 included, or the jackpot's name; nothing for an empty row.
std::string WatchFace(int value);
// Whether a watch's face on the reels writes its value: the seven credits it carries and the jackpots. A watch of
// another value shows its picture alone, unless the reel hands it on as it lands.
bool WrittenOnReels(int value);
// What a value pays: bet units for a number, the jackpot's odds times the total bet for a code, nothing for an empty
// row.
double ValuePays(int value, const WatchStake& stake, const WatchOdds& odds);

// The lines of the played lines. A run of wilds alone pays nothing; a watch ends a run.
std::vector<Win> LineWinsOf(const Board& board, const Stake& stake);
int WatchCount(const Board& board);

// --- The watch game's grid: five columns of up to six rows, numbered from the bottom row, left to right ---
constexpr int kColumns = 5;
constexpr int kMostRows = 6;
constexpr int kFreeCells = kColumns * kMostRows;
constexpr int kRowsAtStart = 3;
constexpr int kGrowingRows = 3;  // the first three rows to fill open one more each

constexpr int RowOf(int freeCell) {
    return freeCell / kColumns;
}
constexpr int ColumnOf(int freeCell) {
    return freeCell % kColumns;
}
// The main board's cell (reel x 3 + row from the top) on the grid.
constexpr int FreeCellOf(int cell) {
    return (2 - cell % 3) * kColumns + cell / 3;
}

// The watch game as the broadcast has it: per round the watches that land (round 0 those of the spin that opened it)
// and the spins left; per watch its cell, kind and score.
struct WatchLists {
    std::vector<int> perRound;
    std::vector<int> cells;
    std::vector<double> scores;
    std::vector<int> kinds;
    std::vector<int> spinsLeft;
};

struct WatchLanding {
    int cell = 0;     // where it rests
    int shownAt = 0;  // where it shows up before it falls: the same cell, or one or two rows higher
    // Where its fall ends: its own cell, but for a watch of the spin that opened the game the bottom cell of its
    // column, from which it is then shown in its own cell.
    int fallsTo = 0;
    int value = 0;  // WatchValue
    double score = 0;
};

struct WatchRound {
    std::vector<WatchLanding> landings;
    int spinsLeft = 0;
    int fullRowsBefore = 0;
    int openRows = kRowsAtStart;  // while it spins
    std::vector<int> rowsFilled;  // rows that it completes, from the bottom
};

// The grid's rows while so many of them are full: each of the first three to fill opens one more, however many rows a
// round fills at once, so a round that fills the third and the fourth opens the sixth.
int OpenRowsFor(int fullRows);

// A uniform draw from 0 to n - 1.
using Draw = std::function<int(int n)>;

// Where the watches of one round show up before they fall. Each column with new watches is one group, begun by its
// watch that stands last in the round's list; a group on the full rows, or one row above them, may show up higher, but
// never above the top row.
std::vector<int> ShownCells(const std::vector<int>& cells, int fullRows, const Draw& draw);

// The rounds in order. A watch that the lists lack a cell, kind or score for, or whose cell lies off the grid, is
// left out; a round count beyond the watches there are is cut short.
std::vector<WatchRound> PlanWatchGame(const WatchLists& lists, const WatchStake& stake, const WatchOdds& odds,
                                      const Draw& draw);

// What each column pays at the end, from the values on the grid.
std::array<double, kColumns> ColumnPays(const std::vector<WatchRound>& rounds, const WatchStake& stake,
                                        const WatchOdds& odds);
double WatchGameWin(const WatchLists& lists);

}  // namespace gh::anchor_odyssey_plus
