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
    records.turnsOnFromAnEmptyPage = true;
    return records;
}

}  // namespace gh
