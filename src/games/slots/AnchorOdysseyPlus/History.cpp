#include "games/slots/AnchorOdysseyPlus/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/AnchorOdysseyPlus/Rules.h"

namespace gh::anchor_odyssey_plus {
namespace {

constexpr int kEmptyCell = 13;

// The pictures of the watch kinds: a credit, and the four jackpots.
std::string KindPicture(int kind) {
    if (kind == kCreditWatch) {
        return fmt::format("Symbol{}", int{Watch});
    }
    return kind >= 2 && kind <= 5 ? fmt::format("WatchKind{}", kind) : "";
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryRound round{.steps = {BoardStep(parts, 0, kGrid)}};
    for (const RecordText& win : parts.Entries(1)) {
        round.steps.front().lines.push_back(PayLineRow(kGrid, kLines, win.Int(0), win[2], row, win.Number(3)));
    }
    const RecordText game = parts.Cut(4, '_');
    if (!game.Has(1)) {
        return round;
    }
    const std::vector<int> kinds = parts.Cut(2, ',').Ints();
    const std::vector<double> scores = parts.Cut(3, ',').Numbers();
    // The grid's cells from the bottom row, drawn reel by reel from the top.
    std::vector<int> cells(kFreeCells, kEmptyCell);
    for (const int cell : RecordText(game[1], ',').Ints()) {
        if (cell >= 0 && cell < kFreeCells) {
            cells[ColumnOf(cell) * kMostRows + (kMostRows - 1 - RowOf(cell))] = Watch;
        }
    }
    HistoryStep grid{.title = Tr("aop.watch_game"), .board = HistoryBoard::Of(cells, kColumns, kMostRows)};
    for (std::size_t k = 0; k < scores.size(); ++k) {
        const int kind = k < kinds.size() ? kinds[k] : 0;
        grid.lines.push_back({.icon = KindPicture(kind),
                              .label = kind == kCreditWatch ? Tr("aop.watch") : Tr("aop.jackpot_watch"),
                              .win = scores[k]});
    }
    round.steps.push_back(std::move(grid));
    if (game.Int(2) == 1) {
        MarkBought(round, row.totalBet);
    }
    return round;
}

}  // namespace gh::anchor_odyssey_plus
