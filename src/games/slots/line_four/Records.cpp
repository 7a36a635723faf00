#include "games/slots/line_four/Records.h"

namespace gh {

HistoryDescriptor LineFourRecords(std::function<HistoryRound(const HistoryRow& row)> read, float rowHeight) {
    return {.read = std::move(read),
            .noScrollMarks = true,
            .goldWins = false,
            .busyWaitsOutTheClock = true,
            .busyThroughClosing = true,
            .holdsFirstOfEveryPage = true,
            .heldBackRoom = rowHeight,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .rowHeight = rowHeight,
            .pageSizeAtTheReply = true,
            .turnsOnFromAnEmptyPage = true};
}

}  // namespace gh
