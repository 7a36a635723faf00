// BlazeWhirl's symbols, pay table and what a grid of nine wins: eight lines, counts of one symbol anywhere, and the
// whole-grid patterns. Pays are in bet units, the bet of one line.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/slots/classic/Rules.h"

namespace gh::blaze_whirl {

enum BZ_slotName {
    None = 0,
    Cherry,
    Orange,
    Plum,
    Watermelon,
    Bell,
    Diamond,
    Bar,
    Red7,
    Blue7,
    BlazeWhirl,  // in the centre it opens the free game
    Feature,     // turns the cells of its pattern again
    Wild,        // stands for the fruit, and counts as a 7
};

// A key is symbol x 10 + column: 0 a line of three, 3 to 8 that many anywhere, 9 all nine.
enum BZ_Award {
    櫻桃1Line = 1,  // a line that starts with one or two cherries
    紅7_Line = 80,  // a line of three Red7
    Any7Line = 81,  // a line of any 7s
    Any7xAll = 89,  // all nine cells any 7
    藍7_Line = 90,  // a line of three Blue7
    九不同 = 91,    // nine different symbols
};

// What the fire wheel gives a free round.
enum FireMode { kNoMode = 0, kDouble = 1, kTriple, kOneFeature, kTwoFeatures, kOneRay, kTwoRays };
inline constexpr int kModeCount = 6;
// The rounds that the round wheel may grant.
inline constexpr std::array kFreeRoundCounts{5, 10, 15, 88};

inline constexpr int kCentre = 4;

constexpr int LineKey(int symbol) {
    return symbol * 10;
}
constexpr int CountKey(int symbol, int count) {
    return symbol * 10 + count;
}
constexpr int Any7CountKey(int count) {
    return 80 + count;
}

// 0 for a key that the table doesn't have.
double AwardRate(int key);
bool IsAny7(int symbol);

// The four cells that a Feature symbol in that cell turns again; none for the centre.
const Cells& FeaturePattern(int cell);
// The cells of the first and of the last Feature symbol; the second only when there are two or more.
std::pair<std::optional<int>, std::optional<int>> FeatureCells(const Board& board);
// Both patterns of a grid's Feature symbols, each cell once, in cell order.
Cells RespinCells(const Board& board);
bool OpensFreeGame(const Board& board);

// The factor of a free round's wins.
int ModeFactor(int mode);

// A grid's wins: each paying line, each count award, and the whole-grid award. `mode` is the fire-wheel mode of a free
// round, 0 outside one. A line award's symbol is the one it pays for (0 for a line of mixed 7s); a whole-grid award's
// is its key.
Outcome CalAllBingoLines(const Board& board, const Stake& stake, int mode = kNoMode);

// Whether a win is a count award: three to eight of one symbol anywhere, wilds standing in.
bool IsCountAward(const Win& win);
// The symbols of the paying count awards that the award art holds, in symbol order: it has three places, and the third
// takes each award beyond them, so that the last one stays.
std::vector<int> PrizeSymbols(const Outcome& outcome);

// The whole-grid award among the wins (all any 7, three to eight 7s, nine alike, nine different), if the grid has one.
std::optional<Win> GridAward(const Outcome& outcome);
// The whole-grid award that a title announces: any of them but a count of 7s.
std::optional<Win> SpecialAward(const Outcome& outcome);
// Of those, the ones whose title the grid after a Feature re-spin brings: all 7s and all of a kind, not nine different.
std::optional<Win> RespinTitleAward(const Outcome& outcome);
// Whether an all-7 grid is of one colour: all Red7 or all Blue7, with wilds.
std::optional<int> AllOneSeven(const Board& board);

}  // namespace gh::blaze_whirl
