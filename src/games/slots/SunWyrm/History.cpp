#include "games/slots/SunWyrm/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/SunWyrm/Rules.h"

namespace gh::sun_wyrm {
namespace {

enum Piece { kCellsPiece, kWinsPiece, kJackpotsPiece, kFreePiece };
// "key_odds_ways_level_win" and "prize_unused_level_win".
enum WinField { kKey, kOdds, kWays, kLevel, kWin };
enum JackpotField { kPrize, kLevelOfJackpot = 2, kJackpotWin };

HistoryLine ReadWin(const RecordText& entry, const HistoryRow& row) {
    const int key = entry.Int(kKey);
    return {.icon = fmt::format("Symbol{}", key / 10),
            .label = Tr("sw.history_win", key % 10, entry.Int(kWays), entry.Int(kLevel)),
            .odds = entry[kOdds],
            .bet = ParseDouble(row.bet),
            .win = entry.Number(kWin)};
}

HistoryLine ReadJackpot(const RecordText& entry) {
    const int prize = entry.Int(kPrize) % 10;
    return {.icon = fmt::format("BowlPrize{}", std::clamp(prize - 1, 0, 3)),
            .label = Tr("sw.history_level", entry.Int(kLevelOfJackpot)),
            .win = entry.Number(kJackpotWin)};
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCellsPiece, kGrid);
    double total = 0;
    for (const RecordText& entry : parts.Entries(kWinsPiece)) {
        spin.lines.push_back(ReadWin(entry, row));
        total += spin.lines.back().win.value_or(0);
    }
    for (const RecordText& entry : parts.Entries(kJackpotsPiece)) {
        spin.lines.push_back(ReadJackpot(entry));
        total += spin.lines.back().win.value_or(0);
    }
    if (total > 0) {
        spin.total = HistoryTotal{.bet = row.totalBet, .win = total};
    }
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(kFreePiece, '_'));
    return round;
}

}  // namespace gh::sun_wyrm
