// GroovyGibbon's symbols and pays: three reels, one line, three bet levels. Each reel also says where it stopped: on
// the line, or in its second position, which voids the line.
#pragma once

#include <array>

#include "slot/kit/rules/Outcome.h"

namespace gh::groovy_gibbon {

enum GGO_slotName { None = 0, BAR1, BAR2, BAR3, Banana, Sunglasses, Hut, CoconutTree, Drum };

inline constexpr int kReels = 3;
inline constexpr int kCellCount = 2 * kReels;  // the line, then each reel's second stop
inline constexpr int kLevels = 3;
inline constexpr int kKinds = 9;  // Any3BAR, then three of each symbol

// The levels run from 1; one outside them is taken as the nearest.
int LevelOf(int lineCount);
// k + 9 x (L - 1); kind 1 is any three bars, kind s + 1 three of symbol s.
constexpr int AwardKey(int kind, int level) {
    return kind + kKinds * (level - 1);
}
constexpr int KindOf(int key, int level) {
    return key - kKinds * (level - 1);
}
// In bet units; 0 for no award.
int Magnification(int key);

struct LineAward {
    int key = 0;     // the award the line shows, kept when a second stop voids it
    double win = 0;  // in credit
};
LineAward WinCalculate(const Board& cells, int level, double betUnit);
// As the dealer and the win show need it: the line's win on line 1.
Outcome Evaluate(const Board& cells, const Stake& stake);

}  // namespace gh::groovy_gibbon
