#include "games/slots/LadRegentHoard/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LadRegentHoard/Rules.h"

namespace gh::lad_regent_hoard {
namespace {

// The fields of a line's entry; from kWildCounts on, how many of each of the four wilds lie on it.
enum LineField { kNumber = 0, kPay = 2, kWin = 3, kWildCounts = 4 };
enum ScatterField { kKey = 0, kScatterWin = 2 };

HistoryLine ReadLine(const RecordText& entry, const HistoryRow& row) {
    HistoryLine line = PayLineRow(kGrid, kLines, entry.Int(kNumber), entry[kPay], row, entry.Number(kWin));
    for (int wild = Pharaohx; wild <= PharaohxX4; ++wild) {
        const int count = std::clamp(entry.Int(kWildCounts + wild - Pharaohx), 0, kGrid.Reels());
        line.badges.insert(line.badges.end(), count, fmt::format("Times{}", std::max<int>(wild, PharaohxX2)));
    }
    return line;
}

HistoryLine ReadScatter(const RecordText& entry) {
    const int count = entry.Int(kKey) - PayKey(Cobra, 0);
    return SymbolCountRow(Cobra, count, FormatNumber(kPays.Pay(Cobra, count)), entry.Number(kScatterWin));
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    for (const RecordText& entry : parts.Entries(1)) {
        spin.lines.push_back(entry.Has(kWin) ? ReadLine(entry, row) : HistoryLine());
    }
    for (const RecordText& entry : parts.Entries(2)) {
        spin.lines.push_back(entry.Has(kScatterWin) ? ReadScatter(entry) : HistoryLine());
    }

    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, parts.Cut(3, '_'));
    return round;
}

}  // namespace gh::lad_regent_hoard
