#include "games/slots/super_wild/History.h"

#include "games/history/RecordText.h"
#include "games/history/SlotRecords.h"
#include "games/slots/super_wild/Rules.h"

namespace gh::super_wild {
namespace {

enum Field { kCellsField, kAwardsField, kFreeField };
enum AwardField { kLine, kKey, kOdds, kWin };

HistoryStep ReadRound(const std::string& text, const HistoryRow& row) {
    const RecordText fields(text, ';');
    const std::vector<int> cells = fields.Cut(kCellsField, ',').Ints();
    if (std::ssize(cells) != kCells ||
        std::ranges::any_of(cells, [](int symbol) { return symbol < N10 || symbol > Scatter; })) {
        throw std::runtime_error(fmt::format("not a board of {} cells: {}", kCells, fields[kCellsField]));
    }
    HistoryStep step{.board = HistoryBoard::Of(cells, kGrid.Reels(), kRows)};
    for (const RecordText& award : fields.Entries(kAwardsField)) {
        const int line = award.Int(kLine);
        if (line < 1 || line > std::ssize(kLines)) {
            throw std::runtime_error(fmt::format("no line {}", line));
        }
        step.lines.push_back(PayLineRow(kGrid, kLines, line, award[kOdds], row, award.Number(kWin)));
    }
    return step;
}

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    HistoryRound round;
    const RecordText rounds(row.result, '~');
    for (int index = 0; index < rounds.Count(); ++index) {
        round.steps.push_back(ReadRound(rounds[index], row));
    }
    if (round.steps.empty()) {
        throw std::runtime_error("an empty record");
    }
    const RecordText free = RecordText(rounds[0], ';').Cut(kFreeField, '_');
    const std::string mode = free[0];
    if (mode == "1") {
        NoteFreeSpin(round, free, 1);
    } else if (mode == "2") {
        MarkBought(round, row.totalBet);
    } else if (!mode.empty()) {
        throw std::runtime_error(fmt::format("no game mode {}", mode));
    }
    // The respins of a record are titled by their number, below the free game's counters that every round shows, and
    // only the first round's total shows the bet.
    for (int index = 1; index < std::ssize(round.steps); ++index) {
        HistoryStep& step = round.steps[index];
        step.title = fmt::format("Respin {}", index);
        double win = 0;
        for (const HistoryLine& line : step.lines) win += line.win.value_or(0);
        step.total = win > 0 ? std::optional(HistoryTotal{.win = win}) : std::nullopt;
    }
    return round;
}

}  // namespace gh::super_wild
