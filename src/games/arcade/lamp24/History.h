// A round of the ring of 24 in the shared history window. Its result reads "kind;main;further,...;extra;multiplier;
// doubling", and its play info "odds of the twelve fields;their stakes".
#pragma once

#include "games/history/GameHistory.h"

namespace gh::lamp24 {

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::lamp24
