#include "games/slots/SunnyShore/History.h"

#include <utility>

#include "games/history/SlotRecords.h"
#include "games/slots/SunnyShore/Rules.h"

namespace gh::sunny_shore {
namespace {

enum LineField { kNumber = 0, kOdds = 2, kWin = 3 };
enum FreeField { kKind = 0, kTotal = 1, kPlayed = 2 };
constexpr std::string_view kBought = "2";
// The detail's table allows this much for each piece of the record's awards, and three more rows' room under them.
constexpr float kDetailLine = 112;
constexpr float kRoomUnderAwards = 3 * kDetailLine;
// A free game's board stands this much higher in the list's row, beside its counts; every board keeps a little more
// than that from the row's edges, so that a risen one stays inside its row.
constexpr float kFreeBoardRise = 10;
constexpr float kListBoardInset = 12;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep spin = BoardStep(parts, 0, kGrid);
    spin.tableLength = ListedLength(parts, {1}, kDetailLine) + kRoomUnderAwards;
    for (const RecordText& entry : parts.Entries(1)) {
        // An entry that lacks a field still takes its row, left blank.
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            spin.lines.emplace_back();
            continue;
        }
        const int line = std::clamp(entry.Int(kNumber), 1, static_cast<int>(std::ssize(kLines)));
        spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
    }

    HistoryRound round{.steps = {spin}, .listInset = kListBoardInset};
    const RecordText free = parts.Cut(2, '_');
    if (free.Has(kKind)) {
        NoteFreeSpin(round, free, kTotal);
        round.listNoteRise = kFreeBoardRise;
    }
    if (free[kKind] == kBought) {
        if (free.Int(kPlayed) == 0) {
            MarkBought(round, row.totalBet);  // the spin that was paid for, at its price
        } else {
            round.marks.push_back(Tr("history.bought"));
        }
    }
    // A bought game is marked in the detail; the list's row shows only its board and counts.
    round.detailMarks = std::exchange(round.marks, {});
    return round;
}

}  // namespace gh::sunny_shore
