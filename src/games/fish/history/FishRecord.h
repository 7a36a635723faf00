// How a fish game's history record reads. Its result is one of:
//
//     0;bullets;kills            plain shots
//     1;fish;multiple            one big fish
//     2;multiple;kills[;bonus]   a special weapon or an awakening
//     3;kills                    a lightning chain
//     4;kill                     a vortex
//
// where kills are "fish,count,win", joined by "_". The weapon, one shot's bet and a special award come with the row.
#pragma once

#include "games/fish/rules/Types.h"
#include "games/history/GameHistory.h"

namespace gh::fish {

// Throws on a record that makes no sense.
HistoryRound ReadFishRecord(const HistoryRow& row, const Numbering& numbering);

void AddFishHistory(Node& scene, const Numbering& numbering);

}  // namespace gh::fish
