#include "games/slots/Sirocco/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/Sirocco/Rules.h"

namespace gh::sirocco {
namespace {

enum LineField { kNumber = 0, kOdds = 2, kWin = 3 };
enum FreeField { kKind = 0, kSpins = 1, kMultiplier = 2 };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const Board board = parts.Cut(0, ',').Ints();
    if (std::ssize(board) != kGrid.CellCount() ||
        std::ranges::any_of(board, [](int symbol) { return symbol < None || symbol > Lamp; })) {
        throw std::invalid_argument("not a board of 20 symbols");
    }
    HistoryStep spin{.board = HistoryBoard::Of(board, kGrid.Reels(), kGrid.MaxRows())};
    for (const RecordText& entry : parts.Entries(1)) {
        if (!entry.Has(kNumber) || !entry.Has(kOdds) || !entry.Has(kWin)) {
            break;
        }
        const int line = entry.Int(kNumber);
        if (line < 1 || line > std::ssize(kLines)) {
            throw std::invalid_argument("no such line");
        }
        spin.lines.push_back(PayLineRow(kGrid, kLines, line, entry[kOdds], row, entry.Number(kWin)));
    }

    HistoryRound round{.steps = {spin}};
    const RecordText free = parts.Cut(2, '_');
    if (free.Has(kKind)) {
        round.free = true;
        round.note = "Free - " + free[kSpins];
        if (free.Int(kMultiplier) > 1) {
            round.marks.push_back(fmt::format("{}X", free.Int(kMultiplier)));
        }
        if (free[kKind] == "2" && free.Int(kSpins) == 0) {
            MarkBought(round, row.totalBet);
        }
    }
    if (std::ranges::any_of(board, [](int symbol) { return symbol == LampWild; }) && !free.Has(kKind)) {
        round.marks.push_back(Tr("history.respin"));
    }
    return round;
}

}  // namespace gh::sirocco
