/*
 * Cuts a history row into a round's lamps, odds and stakes, picks the stars of a detail line, and
 * sets up the records window of the ring's tables. The window takes the game's own reader, which
 * turns a row into a HistoryRound.
 */
#include "games/arcade/lampring/LampRecord.h"

#include <algorithm>

namespace gh {

// kind, mainLamp and subLamps are read from result, so it must stay declared before them. With
// mainLampPiece 1, a Result of "3;17;4,9" gives kind 3, main lamp 17 and further lamps 4 and 9.
LampRecord::LampRecord(const HistoryRow& row, int mainLampPiece)
    : result(row.result, ';'),
      odds(row.odds, ','),
      bets(row.bet, ','),
      kind(result.Int(0)),
      mainLamp(result.Int(mainLampPiece)),
      subLamps(result.Cut(mainLampPiece + 1, ',').Ints()) {}

int LampRecord::FieldCount(int fields) const {
    return std::min(odds.Count(), fields);
}

void AddLampStars(HistoryLine& line, bool mainLampHits, int furtherHits) {
    // A third further hit lights again a star already lit.
    constexpr int kFurtherStars = 2;
    if (mainLampHits) line.badges.push_back("StarMain");
    // A main hit with 3 further hits gives one StarMain and two StarSide.
    for (int hit = 0; hit < std::min(furtherHits, kFurtherStars); ++hit) line.badges.push_back("StarSide");
    line.badgesStacked = true;
}

HistoryDescriptor RingRecordsWindow(std::function<HistoryRound(const HistoryRow& row)> read) {
    constexpr float kRowHeight = 70;
    constexpr float kRoomUnderRows = 20;
    // Designated initializers must keep the order in which HistoryDescriptor declares its fields.
    return {.read = std::move(read),
            .marksTheEndReached = true,
            .busyWaitsOutTheClock = true,
            .holdsFirstOfEveryPage = true,
            .clockThroughClosing = true,
            .closeResetsPage = true,
            .filtersResetOnOpen = true,
            .detailNamesNoRecord = true,
            .rowHeight = kRowHeight,
            .roomUnderRows = kRoomUnderRows,
            .pageSizeAtTheReply = true,
            .marksAfterAFormerList = true,
            .turnsAtTheDrawnSize = true,
            .turnsOnFromAnEmptyPage = true,
            .firstOpeningListsRoundInPlay = true};
}

}  // namespace gh
