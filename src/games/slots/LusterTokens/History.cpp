#include "games/slots/LusterTokens/History.h"

#include <limits>
#include <optional>

#include "base/Strings.h"
#include "games/history/SlotRecords.h"
#include "games/slots/LusterTokens/Rules.h"

namespace gh::luster_tokens {
namespace {

enum Field { kCells = 0, kWins = 1, kFree = 2, kChips = 3 };
enum LineField { kNumber = 0, kOdds = 2, kWin = 3 };
constexpr int kFields = 4;
constexpr float kNoteRise = 10;  // of the list's board over its place, when a free game's note is under it
// The detail's rows stand this far apart, and its table is as long as the entries of the wins, the empty one after a
// last "," included.
constexpr float kDetailLine = 112;

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    if (parts.Count() < kFields) {
        throw std::invalid_argument("fewer than four fields");
    }
    // Past the last chip a cell shows a green chip with nothing on it; `none` leaves it empty.
    const Board board = CheckedBoard(parts.Cut(kCells, ','), kGrid, none, std::numeric_limits<int>::max());
    HistoryStep spin{.lineHeight = kDetailLine,
                     .tableLength = ListedLength(parts, {kWins}, kDetailLine),
                     .board = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows())};
    for (int cell = 0; cell < std::ssize(board); ++cell) {
        if (board[cell] == none) spin.board.cells[cell].sprite.clear();
        if (board[cell] > GreenChipBig) spin.board.cells[cell].sprite = "ChipBareGreen";
    }
    const bool chipsPaid = parts.Has(kChips);
    double lineScore = 0;
    for (const RecordText& entry : parts.Entries(kWins)) {
        // An entry without its line, odds or win has a row of its own, left blank, that adds nothing.
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            spin.lines.push_back({.blank = true});
            continue;
        }
        const int line = entry.Int(kNumber);
        if (line < 1 || line > std::ssize(kLines)) {
            throw std::invalid_argument("no such line");
        }
        // The odds are written as the whole number they are: "05" reads 5.
        const std::optional<int> odds = ParseInt(entry[kOdds]);
        spin.lines.push_back(
            PayLineRow(kGrid, kLines, line, odds ? std::to_string(*odds) : entry[kOdds], row, entry.Number(kWin)));
        lineScore += entry.Number(kWin);
    }
    if (chipsPaid) {
        // The chips' row: their part of the total, beside the plain blue chip.
        spin.lines.push_back({.icon = "ChipAward", .odds = "-", .win = parts.Number(kChips) - lineScore});
    }

    // The list writes a free game's note under the board, which rises to make room; every board keeps one size.
    HistoryRound round{.steps = {spin}, .listNoteUnder = true, .listInset = kNoteRise};
    const RecordText free = parts.Cut(kFree, '_');
    if (free.Has(0) && !free[0].empty()) {
        NoteFreeSpin(round, free, 0);
        round.free = false;  // the board keeps its plain plate in free games too
    }
    return round;
}

}  // namespace gh::luster_tokens
