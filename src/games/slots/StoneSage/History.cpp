#include "games/slots/StoneSage/History.h"

#include "games/history/SlotRecords.h"
#include "games/slots/StoneSage/Rules.h"
#include "games/slots/heist/History.h"

namespace gh::stone_sage {
namespace {

enum Piece { kLineAwards = 2, kMode = 4 };
constexpr float kDetailLine = 112;      // of the detail's rows
constexpr float kRoomUnderLines = 336;  // of the detail's table, past a row for each line award
constexpr float kNoteRise = 10;         // of the list's miniature over its place, when a note is under it
// A respin's board draws the symbols below the peach at half brightness.
constexpr Color kDimmedSymbol = Gray(0.5f);

// The list's miniature is the first board's symbols alone: none dimmed, no values.
HistoryPainter Miniature(HistoryBoard board) {
    for (HistoryCell& cell : board.cells) {
        cell.text.clear();
        cell.tint.reset();
    }
    return [board = std::move(board)](Node& area) { DrawHistoryBoard(area, board); };
}

}  // namespace

// The list writes "Respin" for a round with respins, where the detail titles each board by its step, after the free
// spin's place in the free game for one of its spins; the detail's arrows have no count between them and stay in sight,
// locked, at either end.
HistoryRound ReadRecord(const HistoryRow& row) {
    HistoryRound round = heist::ReadHeistRecord(row, {.firstFeatureSymbol = Peach,
                                                      .thiefPictureAfter = 1,
                                                      .awardsOnEveryBoard = true,
                                                      .freeRespinMarked = false,
                                                      .narrowsLongWins = true,
                                                      .blanksIncompleteAwards = true});
    // Every board, a free game's too, stands on the one plate.
    round.free = false;
    for (HistoryStep& step : round.steps) {
        for (HistoryCell& cell : step.board.cells) {
            if (std::exchange(cell.dim, false)) cell.tint = kDimmedSymbol;
        }
    }
    round.thumbnail = Miniature(round.steps.front().board);
    if (std::erase(round.marks, Tr("history.respin")) > 0) round.listNote = "Respin";
    // A free spin's or a bought game's boards each write the mode's place, "(played-total)", before their step, as one
    // title; the list keeps a free spin's place alone.
    const RecordText parts(row.result, ';');
    if (const RecordText mode = parts.Cut(kMode, '_'); round.steps.size() > 1 && mode.Has(0)) {
        const std::string place = fmt::format("({}-{})", mode[1], mode[2]);
        for (HistoryStep& step : round.steps) step.title = Phrase(place + step.title.Str());
        if (!round.note.empty()) round.listNote = std::exchange(round.note, {});
    }
    // The table scrolls a row's length for each line award, and three more, whatever the monkeys' awards add.
    for (HistoryStep& step : round.steps) {
        step.lineHeight = kDetailLine;
        step.tableLength = ListedLength(parts, {kLineAwards}, kDetailLine) + kRoomUnderLines;
    }
    // The list writes its note under the miniature, which rises to make room; every row's miniature is of one size.
    round.listNoteUnder = true;
    round.listInset = kNoteRise;
    round.stepsUnnumbered = true;
    round.arrowsLockAtTheEnds = true;
    return round;
}

}  // namespace gh::stone_sage
