#include "games/slots/LadRegentHoard/History.h"
#include "games/slots/LadRegentHoard/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::lad_regent_hoard {

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LadRegentHoard_QvGM>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Pharaohx}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    // Each opening and closing of the records puts the dates back to today and the period and the page size to their
    // first choices, and the close button starts the list again; a page turn writes its number at once, a query waits
    // for its reply, or for the window's closing, however long it takes, the first opening lists the round in play,
    // and the marks wait for a former reply, drawn or not.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.formerListIsTheLastReply = true;
    history.busyThroughClosing = history.clockThroughClosing = false;
    history.pageTextTurnsAtOnce = true;
    history.timesOut = false;
    history.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::lad_regent_hoard
