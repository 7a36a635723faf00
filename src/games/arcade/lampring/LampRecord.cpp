#include "games/arcade/lampring/LampRecord.h"

#include <algorithm>

namespace gh {

LampRecord::LampRecord(const HistoryRow& row, int mainLampPiece)
    : result(row.result, ';'),
      odds(row.odds, ','),
      bets(row.bet, ','),
      kind(result.Int(0)),
      mainLamp(result.Int(mainLampPiece)),
      subLamps(result.Cut(mainLampPiece + 1, ',').Ints()) {}

int LampRecord::FieldCount(int fields) const {
    return std::min(odds.Count(), fields);
}

}  // namespace gh
