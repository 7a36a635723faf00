#include "games/slots/StoneSage/History.h"

#include "games/slots/StoneSage/Rules.h"
#include "games/slots/heist/History.h"

namespace gh::stone_sage {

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
    if (std::erase(round.marks, Tr("history.respin")) > 0) round.listNote = "Respin";
    // A free spin's boards each write its place in the free game before their step, as one title; the list keeps the
    // place alone.
    if (round.steps.size() > 1 && !round.note.empty()) {
        for (HistoryStep& step : round.steps) step.title = Phrase(round.note + step.title.Str());
        round.listNote = std::exchange(round.note, {});
    }
    round.stepsUnnumbered = true;
    round.arrowsLockAtTheEnds = true;
    return round;
}

}  // namespace gh::stone_sage
