// A record of a round on the ring of 26, cut into what every one of them holds: the Result's prize kind, main lamp and
// further lamps, among the game's own pieces, and the play info's odds and stake of each bet field.
//
//     const LampRecord record(row);
//     for (int field = 1; field <= record.FieldCount(kResultKeys); ++field) {
//         lines.push_back({.odds = record.odds[field - 1], .bet = record.bets.Number(field - 1)});
//     }
#pragma once

#include <vector>

#include "games/history/GameHistory.h"
#include "games/history/RecordText.h"
#include "lobby/HistoryPage.h"

namespace gh {

struct LampRecord {
    // `mainLampPiece` is where the main lamp stands in the Result, the prize kind first and the further lamps next.
    explicit LampRecord(const HistoryRow& row, int mainLampPiece = 1);

    // The bet fields that the play info writes, up to `fields`.
    int FieldCount(int fields) const;

    RecordText result, odds, bets;
    int kind;
    int mainLamp;
    std::vector<int> subLamps;
};

// Lights a detail line's stars: the main lamp's when it hit the line, and one for each further lamp that did, up to
// three on the main lamp's line and two on another, in one column.
void AddLampStars(HistoryLine& line, bool mainLampHits, int furtherHits);

// The records window of the ring's tables: the round in play held back on every page, rows 70 high in a list 20 taller
// than its rows, a busy reply that waits out its clock, a query's five seconds that stand still while the window is
// shut and run on when it opens again, the filters back to today on opening and closing, the close button that empties
// the list, the end marks at the end reached once a former list held records, pages drawn and turned at the size chosen
// as the reply comes, and, opened for the first time during a round, that round's record listed till the round is over.
HistoryDescriptor RingRecordsWindow(std::function<HistoryRound(const HistoryRow& row)> read);

}  // namespace gh
