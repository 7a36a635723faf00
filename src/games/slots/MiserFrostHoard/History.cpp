#include "games/slots/MiserFrostHoard/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/MiserFrostHoard/Rules.h"

namespace gh::miser_frost_hoard {
namespace {

enum Piece { kBoards, kValues, kLineAwards, kBallAwards, kMode };
enum AwardField { kWhat, kOdds, kBet, kWin };

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    const RecordText boards = parts.Cut(kBoards, '!');
    const RecordText values = parts.Cut(kValues, '!');
    HistoryRound round;
    for (int index = 0; index < std::max(boards.Count(), 1); ++index) {
        const RecordText cells = boards.Cut(index, ',');
        const RecordText cellValues = values.Cut(index, ',');
        HistoryStep step{.board = HistoryBoard::Of(cells.Ints(), kGrid.Reels(), kGrid.MaxRows())};
        for (int cell = 0; cell < std::ssize(step.board.cells); ++cell) {
            if (cellValues.Int(cell) > 0) step.board.cells[cell].text = fmt::format("x{}", cellValues.Int(cell));
        }
        if (index > 0) step.title = Tr("history.respin");
        round.steps.push_back(std::move(step));
    }
    for (const RecordText& entry : parts.Cut(kLineAwards, '!').Entries(0)) {
        round.steps.front().lines.push_back(
            PayLineRow(kGrid, kLines, std::clamp(entry.Int(kWhat), 1, 25), entry[kOdds], row, entry.Number(kWin)));
    }
    const RecordText balls = parts.Cut(kBallAwards, '!').Cut(0, ',');
    for (int index = 0; index < std::min(balls.Count(), static_cast<int>(round.steps.size())); ++index) {
        const RecordText entry = balls.Cut(index, '_');
        if (!entry.Has(kWin)) continue;
        round.steps[index].lines.push_back({.icon = fmt::format("Symbol{}", static_cast<int>(AllWinStar)),
                                            .label = fmt::format("x{}", entry.Int(kWhat)),
                                            .odds = "x" + entry[kOdds],
                                            .bet = entry.Number(kBet),
                                            .win = entry.Number(kWin)});
    }
    const std::string mode = parts[kMode];
    if (mode == "2") round.marks.push_back(Tr("history.bought"));
    if (!mode.empty()) round.marks.push_back(Tr("history.respin"));
    return round;
}

}  // namespace gh::miser_frost_hoard
