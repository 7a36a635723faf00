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

// Ingot to SunWyrm are drawn a little smaller than the others.
constexpr float kMidSymbolScale = 0.8f;
// The detail's rows stand this far apart.
constexpr float kDetailLine = 112;
// A jackpot's picture, with no words beside it, stands this much further right than a win's.
constexpr Vec2 kJackpotIconShift{20, 0};

HistoryLine ReadWin(const RecordText& entry, const HistoryRow& row) {
    const int key = entry.Int(kKey);
    const int symbol = key / 10;
    return {.icon = fmt::format("Symbol{}", symbol),
            .iconScale = symbol >= Ingot && symbol <= SunWyrm ? kMidSymbolScale : 1,
            .label = Tr("sw.history_reels", key % 10),
            .count = Tr("sw.history_ways", entry.Int(kWays)),
            .odds = entry[kOdds],
            .bet = ParseDouble(row.bet),
            .betNote = Tr("sw.history_level", entry.Int(kLevel)),
            .win = entry.Number(kWin)};
}

HistoryLine ReadJackpot(const RecordText& entry) {
    const int prize = entry.Int(kPrize) % 10;
    return {.icon = fmt::format("BowlPrize{}", std::clamp(prize - 1, 0, 3)),
            .iconShift = kJackpotIconShift,
            .betNote = Tr("sw.history_level", entry.Int(kLevelOfJackpot)),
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
    // The list allows a row for every piece of the wins and the jackpots, an empty one after a last "," too, and a row
    // more for each jackpot that it shows.
    const auto jackpots = static_cast<float>(parts.Entries(kJackpotsPiece).size());
    spin.lineHeight = kDetailLine;
    spin.tableLength = ListedLength(parts, {kWinsPiece, kJackpotsPiece}, kDetailLine) + jackpots * kDetailLine;
    const RecordText free = parts.Cut(kFreePiece, '_');
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    // The list's thumbnail wears the free game's colours from a second figure of 1 up, the detail for any but 0.
    if (free.Has(0)) {
        round.steps.front().free = free.Int(1) != 0;
    }
    return round;
}

}  // namespace gh::sun_wyrm
