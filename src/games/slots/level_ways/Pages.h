// What the level-ways games' help and records share: the ways pay table, the server's in its place, and the ways
// wins of a record.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>

#include "games/history/HistoryRound.h"
#include "games/history/RecordText.h"
#include "lobby/HistoryPage.h"
#include "slot/kit/rules/PayTable.h"

namespace gh {

// The pays of `symbols` for 3 to 5 reels: the room's table, keyed by `keyOf`, where the room has one (a key it does
// not list pays 0), or else `ownPay` of the key.
PayTable LevelWaysPays(std::initializer_list<int> symbols, int (*keyOf)(int symbol, int reels),
                       const std::function<double(int key)>& ownPay);

// A ways key stands for a symbol and 3 to 5 reels, three keys a symbol.
constexpr int ReelsOfWaysKey(int key) {
    return 3 + (key - 1) % 3;
}

// The ways wins of piece `piece` of a record, entries "key_ways_odds_win": a line each, with the picture of
// `symbolOfKey` and the reels, on the record's bet unit. A key that `listed` refuses is left out. `label` writes the
// reels and the ways in place of "X3   Ways: 4". Returns their total.
double ReadWaysWins(HistoryStep& spin, const RecordText& parts, int piece, const HistoryRow& row,
                    const std::function<int(int key)>& symbolOfKey, const std::function<bool(int key)>& listed = {},
                    const std::function<Phrase(int reels, int ways)>& label = {});

}  // namespace gh
