// The rules of TabbyRanger: five reels of three rows and twenty-five lines read from the left, ten paying symbols and
// a wild, scatters that open free games, and boots in three levels. Six boots open the boots spin game: the board
// turns into fifteen single cells, and in eight rounds that the server deals whole, new boots lock and locked boots
// rise a level; at the end every boots cell pays what the server gave it.
#pragma once

#include "slot/kit/rules/Lines.h"

namespace gh::tabby_ranger {

enum TRA_slotName {
    none = 0,
    TabbyRanger,
    Cat,
    Rabbit,
    Mouse,
    Hat,
    Gloves,
    A,
    K,
    Q,
    J,
    Wild,
    Scatter,
    Boots_spin,
    Boots_spinL2,
    Boots_spinL3,
};

extern const Grid kGrid;
extern const LineTable kLines;
// Times the line bet.
extern const PayTable kPays;

constexpr int kFreeGameScatters = 3;
constexpr int kSpinGameBoots = 6;
constexpr int kRetriggerSpins = 10;
constexpr int kSpinRounds = 8;
constexpr int kCells = 15;
constexpr int kBoughtGameRounds = 10;

constexpr bool IsBoots(int symbol) {
    return symbol >= Boots_spin && symbol <= Boots_spinL3;
}
// 1 to 3 for the boots, 0 for anything else.
constexpr int LevelOf(int symbol) {
    return IsBoots(symbol) ? symbol - Boots_spin + 1 : 0;
}

// The award key of a symbol's run: (symbol - 1) x 3 + (count - 2) for the ten paying symbols and runs of 3 to 5, else
// 0. The room's table uses the same keys.
int AwardKey(int symbol, int count);
ServerPays AwardPays(const PayTable& pays);
// The room's table once it has all 30 awards, else the game's own.
PayTable PaysFrom(const ServerPays& room);

// Lines 1 to stake.lines: a run from reel 1 of one symbol and wilds, leading wilds counting for the symbol after them;
// an empty cell ends it. Each pays line bet x the table's odds; wilds alone, scatters and boots pay nothing.
std::vector<Win> LineWinsOf(const Board& board, const Stake& stake, const PayTable& pays);
// Where the scatters, and where the boots of any level, stand. upToReel has an entry per reel.
Scatters FindScatters(const Board& board);
Scatters FindBoots(const Board& board);
// The lines, with the scatters found; neither scatters nor boots pay on the board itself. `lineFactor` multiplies
// every line's win: the free game's multiplier in the offline test mode, else 1.
Outcome Evaluate(const Board& board, const Stake& stake, const PayTable& pays, double lineFactor = 1);

// --- The spin game, as the broadcast carries it ---

// 120 levels, round r cell c at r x 15 + c; per cell the value printed on it when paid and the credit it adds.
struct SpinLists {
    std::vector<int> levels;
    std::vector<int> values;
    std::vector<double> amounts;

    // A level, value or amount the lists lack is 0.
    int Level(int round, int cell) const;
    int Value(int cell) const;
    double Amount(int cell) const;
    // The 15 levels after a round, 0 to 7.
    std::vector<int> Round(int round) const;
    // What the spin game pays: the amounts of the cells with boots after the last round.
    double Win() const;
    int FinalCount(int level) const;
};

// One round's change of the held cells, in cell order: new boots lock at level 1, and held boots rise one level. A
// cell whose round level lies more than a level above its own is left as it is.
struct LevelUps {
    Cells locked;    // to Boots_spin
    Cells toLevel2;  // Boots_spin to Boots_spinL2
    Cells toLevel3;  // Boots_spinL2 to Boots_spinL3
};
// `held` is each cell's symbol before the round (0 for none); it is raised to what the round leaves.
LevelUps RaiseLevels(std::vector<int>& held, const std::vector<int>& round);
// The cells that start the spin game held: the board's boots, all at level 1.
std::vector<int> StartingLevels(const Board& board);

}  // namespace gh::tabby_ranger
