// The detail rows of a race's record: one a pair, in the records' order, with its odds, its stake and, for a winning
// pair, the win with the jackpot multiple paid over. PlayInfo holds "odds steps;stakes;jackpot win".
#pragma once

#include <string_view>
#include <vector>

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::pair_race {

// Each row's picture is `iconPrefix` and the pair's number.
std::vector<HistoryLine> PairLines(const HistoryRow& row, const std::vector<int>& winners, int jackpot,
                                   std::string_view iconPrefix);

}  // namespace gh::pair_race
