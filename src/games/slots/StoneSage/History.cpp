#include "games/slots/StoneSage/History.h"

#include "games/slots/StoneSage/Rules.h"
#include "games/slots/heist/History.h"

namespace gh::stone_sage {
namespace {

constexpr float kNoteRise = 10;  // of the list's miniature over its place, when a note is under it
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
    // A free spin's boards each write its place in the free game before their step, as one title; the list keeps the
    // place alone.
    if (round.steps.size() > 1 && !round.note.empty()) {
        for (HistoryStep& step : round.steps) step.title = Phrase(round.note + step.title.Str());
        round.listNote = std::exchange(round.note, {});
    }
    // The list writes its note under the miniature, which rises to make room.
    if (!round.note.empty() || !round.listNote.empty()) {
        round.listNoteUnder = true;
        round.listInset = kNoteRise;
    }
    round.stepsUnnumbered = true;
    round.arrowsLockAtTheEnds = true;
    return round;
}

}  // namespace gh::stone_sage
