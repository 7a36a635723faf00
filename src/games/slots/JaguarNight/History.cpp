#include "games/slots/JaguarNight/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/JaguarNight/Rules.h"

namespace gh::jaguar_night {
namespace {

enum LineField { kNumber = 0, kOdds = 2, kWin = 3, kPanthers = 4 };
enum MoonField { kMoons = 1, kMoonWin = 2 };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(3, '_');
    // A free round's odds read so, under the odds of its lines and moons.
    const std::string suffix = free.Has(0) && free[1] != "0" ? "\nFree × 3" : "";
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    for (const RecordText& entry : parts.Entries(1)) {
        if (!entry.Has(kPanthers)) {
            break;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        HistoryLine paid = PayLineRow(kGrid, kLines, line, entry[kOdds] + suffix, row, entry.Number(kWin));
        if (entry.Int(kPanthers) >= 1) {
            paid.badges.push_back("Times2");
        }
        spin.lines.push_back(std::move(paid));
    }
    for (const RecordText& entry : parts.Entries(2)) {
        if (!entry.Has(kMoonWin)) {
            break;
        }
        const int moons = std::clamp(entry.Int(kMoons), 0, kGrid.CellCount());
        spin.lines.push_back(
            SymbolCountRow(月海, moons, FormatNumber(kPays.Pay(月海, moons)) + suffix, entry.Number(kMoonWin)));
    }

    HistoryRound round{.steps = {spin}};
    NoteFreeSpin(round, free);
    return round;
}

}  // namespace gh::jaguar_night
