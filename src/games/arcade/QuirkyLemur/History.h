// Reads a record, whose Result is "first places;second places;jackpot multiple" and whose PlayInfo is "odds steps;
// stakes;jackpot win", the pairs in ascending order.
#pragma once

#include <string>
#include <vector>

#include "games/history/HistoryRound.h"
#include "lobby/HistoryPage.h"

namespace gh::quirky_lemur {

// "3-5" for a first 3 and a second 5 in either order; "25-0" for two firsts and an empty second place.
struct RecordRank {
    std::vector<int> first, second;
    std::string text;
};
RecordRank RankOf(const std::string& result);

HistoryRound ReadRecord(const HistoryRow& row);

}  // namespace gh::quirky_lemur
