// What the four shared jackpots are worth to the player, which depends on the total bet.
#pragma once

#include <array>

#include "base/Shared.h"

namespace gh {

// Super, Mega, Major, Minor.
using JackpotValues = std::array<double, 4>;

// From 1: one level for each multiple of the bet that wins a whole jackpot.
double JackpotLevel();
// At the player's level, and halved for a bet too small to win the whole.
JackpotValues SeatedJackpots();
// Their sum, made as one figure: the share of the four values and of the level's four increments together.
double SeatedJackpotSum();
// At the lamp-ring tables, which know no levels: the pools whole, halved, or nothing for a bet too small for half.
// `throughTexts`: the bet and the thresholds are compared as their 15-digit texts read back, so that a bet that differs
// from a threshold only beyond those digits counts as equal to it.
JackpotValues TableJackpots(bool throughTexts = false);
// How a machine lobby writes the four jackpots.
enum class LobbyFigures {
    TopLevel,  // each at the top level: its value and all of its levels' increments
    // As the jackpot record has them, without increments: the way some games' own halls write them.
    AsTheyStand,
    AsTheyStandInSinglePrecision,  // the same, read in single precision: the last digits of a large one are lost
};
JackpotValues LobbyJackpots(LobbyFigures figures = LobbyFigures::TopLevel);

// Tells when a change of bet has changed what can be won. It remembers from one game to the next.
class JackpotWatch : public Shared<JackpotWatch> {
public:
    bool LevelChanged();
    // Moves one step towards the share that the bet qualifies for. Losing the last share is no news.
    bool ShareChanged();

private:
    enum class Share { None, Half, All };

    double level_ = 1;
    Share share_ = Share::None;
};

}  // namespace gh
