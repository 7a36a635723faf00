/*
 * Prices a round's six cells into at most one line win. Evaluate turns the stake's line count into
 * a level, WinCalculate finds the award's key and its credit, and Magnification splits that key
 * back into a row and column of the pay table. Nothing is kept between calls.
 */
#include "games/slots/GroovyGibbon/Rules.h"

#include <algorithm>

namespace gh::groovy_gibbon {
namespace {

// By kind, at levels 1, 2 and 3.
constexpr std::array<std::array<int, kLevels>, kKinds> kPays{{{10, 20, 35},
                                                              {20, 40, 70},
                                                              {40, 80, 130},
                                                              {60, 120, 180},
                                                              {80, 160, 240},
                                                              {100, 200, 300},
                                                              {200, 400, 700},
                                                              {400, 800, 1300},
                                                              {800, 1600, 2500}}};

bool IsBar(int symbol) {
    return symbol == BAR1 || symbol == BAR2 || symbol == BAR3;
}

}  // namespace

int LevelOf(int lineCount) {
    return std::clamp(lineCount, 1, kLevels);
}

int Magnification(int key) {
    if (key < 1 || key > kKinds * kLevels) {
        return 0;
    }
    // Counting from key - 1 keeps a level's last key inside it: 9 gives level 1, kind 9, while 10
    // gives level 2, kind 1.
    const int level = (key - 1) / kKinds + 1;
    return kPays[KindOf(key, level) - 1][level - 1];
}

LineAward WinCalculate(const Board& cells, int level, double betUnit) {
    LineAward award;
    // Too few cells give key 0 and no win, before any cell is read.
    if (cells.size() < kCellCount) {
        return award;
    }
    // Three alike of any value, blanks too: three blanks make the level's any-three-bars key.
    if (cells[0] == cells[1] && cells[1] == cells[2]) {
        award.key = AwardKey(cells[0] + 1, level);
    } else if (IsBar(cells[0]) && IsBar(cells[1]) && IsBar(cells[2])) {
        // Reached only by bars that are not all alike, so three BAR2 at level 1 keep key 3 instead
        // of 1.
        award.key = AwardKey(1, level);
    }
    // One nonzero second stop is enough: three Huts with a Banana there at level 3 keep key 25 but
    // win 0.
    const bool offLine = std::any_of(cells.begin() + kReels, cells.begin() + kCellCount, [](int s) { return s != 0; });
    award.win = offLine ? 0 : Magnification(award.key) * betUnit;
    return award;
}

Outcome Evaluate(const Board& cells, const Stake& stake) {
    const LineAward award = WinCalculate(cells, LevelOf(stake.lines), stake.betUnit);
    Outcome outcome;
    // Tests the win, not the key, so a voided award adds no entry.
    if (award.win > 0) {
        outcome.wins.push_back({.line = 1,
                                .symbol = award.key,
                                .count = kReels,
                                .pay = static_cast<double>(Magnification(award.key)),
                                .amount = award.win,
                                .cells = {0, 1, 2}});
    }
    return outcome;
}

}  // namespace gh::groovy_gibbon
