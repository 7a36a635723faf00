// Q12Prize's symbols and pays: nine cells on eight lines, and a bonus column of three cells beside them. A whole grid
// of one symbol, of fruit or of diamonds pays the total bet times its rate, doubled to quintupled by rows that match
// their bonus cells, and no line is scored then; otherwise a row of three pays five times when its bonus cell matches.
#pragma once

#include <array>

#include "games/slots/classic/Rules.h"

namespace gh::q12prize {

enum Q12Prize_slotName {
    None = 0,
    Cherry,
    BlueBerry,
    Orange,
    WaterMelon,
    BrassBell,
    GreenDiamond,
    RedDiamond,
    BlueDiamond,
    Crown,
    AnyDiamond,  // award kinds only: three mixed diamonds, or a grid of them
    AnyFruit,    // a grid of fruit
};

enum Q12Prize_Award { Cherry_x1 = 11, Cherry_x2 = 12, AnyDiamond_All = 109, AnyFruit_All = 110 };

// The bonus cells by tier: Q10 beside the middle row, Q11 the top, Q12 the bottom; their cell keys.
inline constexpr int kTiers = 3;
inline constexpr std::array<int, kTiers> kBonusKeys{10, 9, 11};
// The row of each tier, as a line.
inline constexpr std::array<int, kTiers> kTierRows{1, 2, 3};

enum class Q12_BonusState { None, Q10, Q10Q11, Q10Q11Q12 };
enum class Q12_LineBonusState { None, Matched, Fake };

int LineKey(int symbol);  // symbol x 10
int AllKey(int symbol);   // symbol x 10 + 9
// 0 for a key that the table doesn't have.
double AwardRate(int key);
bool IsFruit(int symbol);
bool IsDiamond(int symbol);

// The bonus cells of a result of twelve, by tier; a missing one is empty.
std::array<int, kTiers> BonusCells(const std::vector<int>& twelve);

struct Scoring {
    Outcome outcome;        // a whole-grid award is a Win on line 0 whose symbol is its key
    int gridSymbol = None;  // the symbol of the whole-grid award: one of the nine, AnyFruit or AnyDiamond
    int multiplier = 1;     // of the whole-grid award
    Q12_BonusState tiers = Q12_BonusState::None;         // the bonus cells that the reveal lights
    std::array<Q12_LineBonusState, kTiers> lineBonus{};  // by tier, for rows that won
};
// `grid` is the nine cells; `bonus` the bonus cells by tier.
Scoring CalAllBingoLines(const Board& grid, const std::array<int, kTiers>& bonus, const Stake& stake);

}  // namespace gh::q12prize
