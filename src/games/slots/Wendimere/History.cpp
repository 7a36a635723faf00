#include "games/slots/Wendimere/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/Wendimere/Rules.h"

namespace gh::wendimere {
namespace {

enum Field { kCells, kLineWins };
enum LineField { kLine, kKey, kOdds, kWin, kFactor };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        HistoryLine line = PayLineRow(kGrid, kLines, win.Int(kLine), win[kOdds], row, win.Number(kWin));
        const int factor = win.Has(kFactor) ? win.Int(kFactor) : 1;
        if (factor >= 2) {
            line.badges.push_back("Symbol" + std::to_string(Wildx2));
            line.label = Tr("wm.line_wilds", win.Int(kLine), factor);
        }
        spin.lines.push_back(std::move(line));
    }
    HistoryRound round;
    round.steps.push_back(std::move(spin));
    return round;
}

}  // namespace gh::wendimere
