/*
 * Splits the key of a win entry into an icon and a reel count for one history line.
 */
#include "games/history/WaysRecord.h"

#include "base/Strings.h"

namespace gh {

HistoryLine ReadWaysWin(const RecordText& entry, const HistoryRow& row) {
    const int key = entry.Int(kWaysKey);
    // A key of 123 gives icon Symbol12 and 3 reels.
    return {.icon = fmt::format("Symbol{}", key / 10),
            .label = Tr("history.reelsAndWays", key % 10, entry.Int(kWaysCount)),
            .odds = entry[kWaysOdds],
            .bet = ParseDouble(row.bet),
            .win = entry.Number(kWaysWin)};
}

}  // namespace gh
