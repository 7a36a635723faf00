// A round of the ring of 24 in the shared history window. Its result reads "kind;main;further,...;extra;multiplier",
// with ";doubling" where the game has the flame, and its play info "odds of the twelve fields;their stakes".
#pragma once

#include "games/arcade/lamp24/Row.h"
#include "games/history/GameHistory.h"

namespace gh::lamp24 {

HistoryRound ReadRecord(const Lamp24Row& game, const HistoryRow& row);

}  // namespace gh::lamp24
