#include "games/slots/PrairieBison/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/PrairieBison/Rules.h"

namespace gh::prairie_bison {
namespace {

enum LineField { kNumber = 0, kOdds = 2, kWin = 3 };
enum RespinField { kLevel = 0, kPlayed = 1 };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    for (const RecordText& entry : parts.Entries(1)) {
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            break;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
    }
    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(2, '_'));
    const RecordText respin = parts.Cut(3, '_');
    if (respin.Has(kPlayed)) {
        round.marks.push_back(respin.Int(kPlayed) == 0 ? Tr("pb.history.respins") : Tr("pb.history.respin"));
    }
    const RecordText jackpot = parts.Cut(4, ',');
    if (jackpot.Has(0)) {
        round.marks.push_back(Tr("pb.history.jackpot", jackpot[0]));
    }
    return round;
}

}  // namespace gh::prairie_bison
