/*
 * Turns the stored text of a round into the board and line rows of the record's detail, and fills
 * in the settings of the records window. ReadCellsAndLinesWithRoom builds on ReadCellsAndLines,
 * which takes its board from ReadCells and its rows from LineRow. ClassicRecordPages likewise
 * starts from ClassicHistory and then changes the descriptor. The game's own reader is passed in
 * and moved along to the descriptor.
 */
#include "games/slots/classic/History.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "games/history/SlotRecords.h"
#include "games/slots/classic/Rules.h"

namespace gh::classic {

std::string SymbolPicture(int symbol) {
    return fmt::format("Symbol{}", symbol);
}

HistoryBoard ReadCells(const RecordText& parts) {
    return HistoryBoard::Of(parts.Cut(0, ',').Ints(), kSide, kSide);
}

HistoryLine LineRow(int line) {
    return {.icon = fmt::format("PayLine{}", line)};
}

HistoryStep ReadCellsAndLines(const RecordText& parts, const HistoryRow& row) {
    enum Field { kLine = 0, kOdds = 2, kWin = 3 };
    HistoryStep spin{.board = ReadCells(parts)};
    for (const RecordText& entry : parts.Entries(1)) {
        HistoryLine& line = spin.lines.emplace_back(LineRow(entry.Int(kLine)));
        // A line of odds 0 leaves its odds blank.
        line.odds = entry.Int(kOdds) == 0 ? "" : entry[kOdds];
        // The bet comes from the row, not the entry, so every line of a round shows the same one.
        line.bet = ParseDouble(row.bet);
        line.win = entry.Number(kWin);
    }
    return spin;
}

HistoryStep ReadCellsAndLinesWithRoom(const RecordText& parts, const HistoryRow& row) {
    HistoryStep spin = ReadCellsAndLines(parts, row);
    spin.lineHeight = kDetailLine;
    // Entries count even when empty: "1_0_5_2,,;14_0_8,," has three in each field, so the table is
    // 6 * 112 = 672 long.
    spin.tableLength = ListedLength(parts, {1, 2}, kDetailLine);
    return spin;
}

HistoryDescriptor ClassicHistory(std::function<HistoryRound(const HistoryRow& row)> read, HistoryWindow window) {
    constexpr int kTopMarkOverRows = 3;
    // With the default window the room kept for a held-back row is 125 - 70 = 55.
    return {.read = std::move(read),
            .marksTheEndReached = true,
            .marksStayTillTheMiddle = true,
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = window.rowHeight - window.heldBackShare,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .filtersResetOnOpen = window.closeResetsFilters,
            .resetDatesWithPeriodOnly = true,
            .pageTextTurnsAtOnce = window.pageTextAtOnce,
            .detailNamesNoRecord = true,
            .leftOutKeepTheirRoom = window.leftOutKeepTheirRoom,
            .leftOutBeforeRoundInPlay = window.leftOutKeepTheirRoom,
            .rowHeight = window.rowHeight,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = window.marksWaitForAFormerList,
            .formerListIsTheLastReply = window.formerListIsTheLastReply,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .topMarkOverRows = kTopMarkOverRows,
            .firstOpeningListsRoundInPlay = true};
}

HistoryDescriptor ClassicRecordPages(std::function<HistoryRound(const HistoryRow& row)> read, HistoryWindow window) {
    // Must be set before the call below, which copies it into the descriptor; the window is this
    // function's own copy.
    window.marksWaitForAFormerList = true;
    HistoryDescriptor records = ClassicHistory(std::move(read), window);
    records.resetButton = true;
    // The reset button moves the dates only as the period moves back to today; opening and closing put them back.
    records.resetDatesWithPeriodOnly = true;
    records.datesResetOnOpen = window.closeResetsFilters;
    // The detail's own texts are the round's: the list's row gives its serial number and time.
    records.detailNamesNoRecord = true;
    return records;
}

}  // namespace gh::classic
