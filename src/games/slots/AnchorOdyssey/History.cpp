/*
 * Turns one stored record text into the rows of the history window. The text splits on semicolons
 * into cells, lines, scatters and free game; the last part is read first, because it decides
 * whether the rows carry the free game's note and whether lines keep their bet.
 */
#include "games/slots/AnchorOdyssey/History.h"

#include "base/Numbers.h"
#include "games/history/SlotRecords.h"
#include "games/slots/AnchorOdyssey/Rules.h"

namespace gh::anchor_odyssey {

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText free = parts.Cut(3, '_');
    const bool inFreeGame = free.Has(0) && free.Has(1);
    // "8_3" is a free spin and gets the note; "8_0" is the spin that won the free game, played at
    // the plain odds, and gets none.
    const std::string note = free.Has(0) && free[1] != "0" ? "\nFree × 3" : "";
    HistoryRound round{.steps = {BoardStep(parts, 0, kGrid)}};
    // Refers into round.steps, so no step may be added while rows is in use.
    std::vector<HistoryLine>& rows = round.steps.front().lines;
    for (const RecordText& win : parts.Entries(1)) {
        HistoryLine line = PayLineRow(kGrid, kLines, win.Int(0), win[2] + note, row, win.Number(3));
        if (!note.empty()) {
            line.bet.reset();
        }
        if (win.Int(4) >= 1) {
            line.badges = {fmt::format("Symbol{}", int{Wild})};
            line.label = Phrase("X2");
        }
        rows.push_back(std::move(line));
    }
    const std::vector<RecordText> scatters = parts.Entries(2);
    // The count is what the key holds above the scatter's key for none: 132 - 130 = 2. Entries
    // without odds or win get no row.
    if (inFreeGame) {
        for (const RecordText& scatter : scatters) {
            if (scatter.Number(1) != 0 && scatter.Number(2) != 0) {
                rows.push_back(
                    SymbolCountRow(Scatter, scatter.Int(0) - PayKey(Scatter, 0), scatter[1] + note, scatter.Number(2)));
            }
        }
    } else if (scatters.size() == 1 && scatters.front().Int(0) == PayKey(Scatter, 2)) {
        // Outside the free game only: a free round's lone pair is listed once, above, and not again at the pay
        // table's odds, which would count its win twice in the total.
        rows.push_back(SymbolCountRow(Scatter, scatters.front().Int(1), FormatNumber(kPays.Pay(Scatter, 2)),
                                      scatters.front().Number(2)));
    }
    NoteFreeSpin(round, free);
    return round;
}

}  // namespace gh::anchor_odyssey
