#include "games/slots/SkyFalcon/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/SkyFalcon/Rules.h"

namespace gh::sky_falcon {
namespace {

enum Field { kCells, kWays, kSeries };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, kCells, kGrid);
    for (const RecordText& way : parts.Entries(kWays)) {
        spin.lines.push_back(WaysRow(way, row));
    }
    HistoryRound round;
    const RecordText series = parts.Cut(kSeries, '_');
    if (series.Has(0)) {
        round.note = fmt::format("({}-{})", series[0], series[1]);
        round.free = true;
        spin.title = round.note;
    }
    round.steps.push_back(std::move(spin));
    if (series.Has(0) && series.Int(0) == 1) {
        MarkBought(round, row.totalBet);
    } else if (series.Has(0)) {
        round.marks.push_back(Tr("history.bought"));
    }
    return round;
}

}  // namespace gh::sky_falcon
