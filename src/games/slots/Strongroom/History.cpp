#include "games/slots/Strongroom/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/Strongroom/Rules.h"

namespace gh::strongroom {
namespace {

enum Field { kCells, kLineWins, kBonusBoards, kBonusLines, kBought };
enum BonusLine { kLine, kKey, kOdds, kWin, kWilds };

const char* const kAwardNames[] = {
    "", "sr.award_x2", "sr.award_x3", "sr.award_x5", "sr.award_x8", "sr.award_win", "sr.award_spin"};

}  // namespace

HistoryRound ReadRecord(const HistoryRow& row) {
    const RecordText parts(row.result, ';');
    HistoryStep base = BoardStep(parts, kCells, kGrid);
    for (const RecordText& win : parts.Entries(kLineWins)) {
        base.lines.push_back(PayLineRow(kGrid, kLines, win.Int(0), win[2], row, win.Number(3)));
    }
    HistoryRound round;
    round.steps.push_back(std::move(base));

    const RecordText boards = parts.Cut(kBonusBoards, '/');
    const RecordText lines = parts.Cut(kBonusLines, '/');
    for (int spin = 0; spin < boards.Count(); ++spin) {
        const RecordText board = boards.Cut(spin, ':');
        if (!board.Has(1)) {
            continue;
        }
        const int award = std::clamp(board.Int(2), 0, 6);
        HistoryStep step{.title = Tr("sr.history_spin", spin + 1),
                         .board = HistoryBoard::Of(board.Cut(1, ',').Ints(), kGrid.Reels(), kGrid.MaxRows())};
        if (award > 0) {
            step.title = Tr("sr.history_spin_award", spin + 1, Tr(kAwardNames[award]));
        }
        for (const RecordText& win : lines.Cut(spin, ':').Entries(1)) {
            HistoryLine line = PayLineRow(kGrid, kLines, win.Int(kLine), win[kOdds], row, win.Number(kWin));
            if (win.Int(kWilds) > 0) {
                line.badges.push_back(fmt::format("Symbol{}", static_cast<int>(Wildx2) + std::clamp(award - 1, 0, 3)));
            }
            step.lines.push_back(std::move(line));
        }
        round.steps.push_back(std::move(step));
    }
    const RecordText bought = parts.Cut(kBought, '_');
    if (bought.Has(1)) {
        round.free = true;
        round.note = fmt::format("({}-{})", bought[0], bought.Int(0) + bought.Int(1));
        if (bought.Int(0) == 1) {
            MarkBought(round, row.totalBet);
        } else {
            round.marks.push_back(Tr("history.bought"));
        }
    }
    // A wheel's list ends in a total of its own when it won, without a bet, in a bought game too.
    for (auto wheel = round.steps.begin() + 1; wheel != round.steps.end(); ++wheel) {
        double win = 0;
        for (const HistoryLine& line : wheel->lines) {
            win += line.win.value_or(0);
        }
        wheel->total = win > 0 ? std::optional(HistoryTotal{.win = win}) : std::nullopt;
    }
    return round;
}

}  // namespace gh::strongroom
