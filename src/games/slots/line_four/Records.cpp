#include "games/slots/line_four/Records.h"

namespace gh {

HistoryDescriptor LineFourRecords(std::function<HistoryRound(const HistoryRow& row)> read, float rowHeight) {
    // One search at a time, its five seconds waited out whether the window stays open or not.
    HistoryDescriptor records{.read = std::move(read),
                              .noScrollMarks = true,
                              .goldWins = false,
                              .busyWaitsOutTheClock = true,
                              .busyThroughClosing = true,
                              .clockThroughClosing = true};
    // The pages.
    records.holdsFirstOfEveryPage = true;
    records.heldBackRoom = rowHeight;
    records.closeResetsPage = true;
    records.detailNamesNoRecord = true;
    records.rowHeight = rowHeight;
    records.pageSizeAtTheReply = true;
    // A turn goes on at the size of the page last drawn; a page without a row leaves that size as it was.
    records.turnsAtTheDrawnSize = true;
    records.turnsOnFromAnEmptyPage = true;
    // The window's first opening during a round lists that round's record, till the round is over.
    records.firstOpeningListsRoundInPlay = true;
    // A button beside the search puts the period and the page size back to their first choices; the dates follow
    // only a period that goes back to today.
    records.resetButton = true;
    records.resetDatesWithPeriodOnly = true;
    return records;
}

}  // namespace gh
