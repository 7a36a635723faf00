#include "games/slots/PrairieBison/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/PrairieBison/Rules.h"

namespace gh::prairie_bison {
namespace {

enum Part { kCells = 0, kWins = 1, kRespin = 2, kJackpot = 3, kFree = 4 };
enum LineField { kNumber = 0, kKey = 1, kOdds = 2, kWin = 3, kTimes = 4 };
enum RespinField { kWidth = 0, kArt = 2, kRespins = 3 };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    int times = 1;
    for (const RecordText& entry : parts.Entries(kWins)) {
        if (!entry.Has(kNumber) || !entry.Has(kKey) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            break;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
        times = std::max(times, entry.Int(kTimes));
    }
    const RecordText jackpot = parts.Cut(kJackpot, ',');
    if (jackpot.Has(0)) {
        spin.lines.push_back({.label = Tr("pb.grand"), .win = jackpot.Number(0)});
    }

    const RecordText free = parts.Cut(kFree, '_');
    const RecordText respin = parts.Cut(kRespin, '_');
    const bool freeSpin = free.Has(1) && free[1] != "0";
    const bool respins = respin.Int(kWidth) > 1 && respin.Has(kRespins) && respin[kRespins] != "0";
    // The total of a free spin or of a round with a respin has no bet of its own.
    double won = 0;
    for (const HistoryLine& line : spin.lines) {
        won += line.win.value_or(0);
    }
    if (won > 0) {
        spin.total = HistoryTotal{.bet = freeSpin || respins ? 0 : row.totalBet, .win = won};
    }

    HistoryRound round{.steps = {spin}, .free = freeSpin};
    NoteFreeSpin(round, free);
    if (respins) {
        round.marks.push_back(Tr("pb.history.respin"));
    }
    if (times > 1) {
        round.marks.push_back(fmt::format("X{}", times));
    }
    return round;
}

}  // namespace gh::prairie_bison
