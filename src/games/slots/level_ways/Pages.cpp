/*
 * Builds the ways pay table and turns a record's ways wins into history lines. Both work through
 * ways keys: the table goes from symbol and reels to a key, the record from a key back to its
 * symbol and reels.
 */
#include "games/slots/level_ways/Pages.h"

#include "base/Numbers.h"
#include "core/Stores.h"
#include "core/text/Phrase.h"

namespace gh {

PayTable LevelWaysPays(std::initializer_list<int> symbols, int (*keyOf)(int symbol, int reels),
                       const std::function<double(int key)>& ownPay) {
    const ServerPays& server = Room().MagnificationForm;
    const auto pay = [&](int key) -> double {
        // One server entry switches the whole table over: ownPay is then not asked, even for a key
        // the server lacks.
        if (server.empty()) {
            return ownPay(key);
        }
        const auto found = server.find(key);
        return found == server.end() ? 0 : found->second;
    };
    PayTable table;
    for (int symbol : symbols) {
        for (int reels = 3; reels <= 5; ++reels) {
            table.Set(symbol, reels, pay(keyOf(symbol, reels)));
        }
    }
    return table;
}

double ReadWaysWins(HistoryStep& spin, const RecordText& parts, int piece, const HistoryRow& row,
                    const std::function<int(int key)>& symbolOfKey, const std::function<bool(int key)>& listed,
                    const std::function<Phrase(int reels, int ways)>& label) {
    enum WinField { kKey, kWays, kOdds, kWin };
    double total = 0;
    for (const RecordText& entry : parts.Entries(piece)) {
        const int key = entry.Int(kKey);
        // An empty listed lets every key through; calling it would throw. A refused entry adds
        // neither a line nor to the total.
        if (listed && !listed(key)) continue;
        // Key 5, for example, gives 3 + (5 - 1) % 3 = 4 reels.
        spin.lines.push_back({.icon = fmt::format("Symbol{}", symbolOfKey(key)),
                              .label = label ? label(ReelsOfWaysKey(key), entry.Int(kWays))
                                             : Tr("history.reelsAndWays", ReelsOfWaysKey(key), entry.Int(kWays)),
                              .odds = entry[kOdds],
                              .bet = ParseDouble(row.betUnit),
                              .win = entry.Number(kWin)});
        total += entry.Number(kWin);
    }
    return total;
}

}  // namespace gh
