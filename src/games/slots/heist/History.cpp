/*
 * Turns one stored round into the steps, award lines and marks of the history window. The record
 * is cut at ";" and each part by its own separators; boards and values are paired by index, one
 * step to a board. The awards go to the first step, its total is summed from them, and only then
 * are both copied to the later steps if the look asks for it.
 */
#include "games/slots/heist/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/heist/Rules.h"

namespace gh::heist {
namespace {

enum Piece { kBoards, kValues, kLineAwards, kThieves, kMode };
enum AwardField { kWhat, kOdds, kBet, kWin };
constexpr const char* kBoughtMode = "2";
// A value of so many characters is written narrower: at half its width where a shorter one takes two thirds.
constexpr int kLongValue = 7;
constexpr float kLongValueWidth = 0.5f / 0.66f;
constexpr int kLongWin = 9;
constexpr float kLongWinWidth = 0.8f;

// Across only: a long win keeps its height.
float WinWidth(double win, HistoryLook look) {
    if (!look.narrowsLongWins) return 1;
    return std::ssize(UserInterfaceInfo().HistoryConvertRatioForText(win)) >= kLongWin ? kLongWinWidth : 1;
}

bool Incomplete(const RecordText& entry, HistoryLook look) {
    return look.blanksIncompleteAwards && (!entry.Has(kWhat) || !entry.Has(kOdds) || !entry.Has(kWin));
}

HistoryLine ReadLine(const RecordText& entry) {
    return {.path = RowsOf(kGrid, kLines.at(std::clamp(entry.Int(kWhat), 1, static_cast<int>(kLines.size())) - 1)),
            .odds = entry[kOdds],
            .bet = entry.Number(kBet),
            .win = entry.Number(kWin)};
}

HistoryLine ReadThief(const RecordText& entry, HistoryLook look) {
    // Integer division drops the key's units: 140 and 141 both give Symbol14 when the offset is 0.
    return {.icon = fmt::format("Symbol{}", entry.Int(kWhat) / 10 + look.thiefPictureAfter),
            .odds = entry[kOdds],
            .bet = entry.Number(kBet),
            .win = entry.Number(kWin),
            .winWidth = WinWidth(entry.Number(kWin), look)};
}

HistoryStep ReadBoard(const RecordText& ids, const RecordText& values, bool respin, HistoryLook look) {
    HistoryStep step{.board = HistoryBoard::Of(ids.Ints(), kGrid.Reels(), kGrid.MaxRows())};
    for (int cell = 0; cell < std::ssize(step.board.cells); ++cell) {
        HistoryCell& shown = step.board.cells[cell];
        // A value list shorter than the board leaves the remaining cells without a value.
        if (values.Has(cell) && values[cell] != "0") {
            shown.text = UserInterfaceInfo().HistoryConvertRatioForText(values.Number(cell));
            shown.textWidth = std::ssize(shown.text) >= kLongValue ? kLongValueWidth : 1;
        }
        // With 13 as the first bright id, 12 is dimmed and 13 is not; a round of one board dims
        // nothing.
        shown.dim = respin && ids.Int(cell) < look.firstFeatureSymbol;
    }
    return step;
}

}  // namespace

HistoryRound ReadHeistRecord(const HistoryRow& row, HistoryLook look) {
    const RecordText parts(row.result, ';');
    const RecordText boards = parts.Cut(kBoards, '!');
    const RecordText values = parts.Cut(kValues, '!');
    const RecordText mode = parts.Cut(kMode, '_');
    const bool respin = boards.Count() > 1;

    HistoryRound round;
    for (int index = 0; index < boards.Count(); ++index) {
        HistoryStep step = ReadBoard(boards.Cut(index, ','), values.Cut(index, ','), respin, look);
        // The spin that started the respin is titled too, as (R-0), so (R-1) is the first respin
        // spin.
        if (respin) {
            step.title = fmt::format("(R-{})", index);
        }
        round.steps.push_back(std::move(step));
    }
    // front() below needs at least one step.
    if (round.steps.empty()) {
        throw std::runtime_error("a record without a board");
    }
    HistoryStep& spin = round.steps.front();
    for (const RecordText& entry : parts.Entries(kLineAwards)) {
        spin.lines.push_back(Incomplete(entry, look) ? HistoryLine{} : ReadLine(entry));
    }
    for (const RecordText& entry : parts.Entries(kThieves)) {
        spin.lines.push_back(Incomplete(entry, look) ? HistoryLine{} : ReadThief(entry, look));
    }
    if (look.narrowsLongWins) {
        // Summed from the awards rather than read from the row; with nothing won the total stays
        // unset.
        double win = 0;
        for (const HistoryLine& line : spin.lines) win += line.win.value_or(0);
        if (win > 0) spin.total = HistoryTotal{.bet = row.totalBet, .win = win, .winWidth = WinWidth(win, look)};
    }
    if (look.awardsOnEveryBoard) {
        for (auto step = round.steps.begin() + 1; step != round.steps.end(); ++step) {
            step->lines = spin.lines;
            step->total = spin.total;
        }
    }
    const bool free = mode.Has(0) && mode[0] != kBoughtMode;
    if (mode[0] == kBoughtMode) {
        round.marks.push_back(Tr("history.bought"));
    } else if (free) {
        NoteFreeSpin(round, mode, 1);
    }
    // A paid or bought spin that respins is marked whatever the look says; only a free one depends
    // on `freeRespinMarked`.
    if (respin && (!free || look.freeRespinMarked)) {
        round.marks.push_back(Tr("history.respin"));
    }
    if (const RecordText extra(row.extraInfo, '!'); extra.Has(1) && extra[1] != "0") {
        round.marks.push_back(Tr("history.extraBet"));
    }
    return round;
}

}  // namespace gh::heist
