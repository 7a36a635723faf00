#include "games/slots/GalleryCaper2/History.h"
#include "games/slots/GalleryCaper2/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::gallery_caper2 {

void BuildScene(Node& scene) {
    auto& game = AddGameManager<GalleryCaper2_QvGM>(scene);
    constexpr Vec2 kWindow{760, 560};
    Node& stage = BuildSlotScene(
        scene, game, {.reels = {.grid = heist::kGrid, .size = kWindow, .plainSymbols = Icon}, .lines = heist::kLines});
    AddLineMarks(*game.reels, heist::kLines);
    game.respinLayers = AddRespinLayers(stage, game.reels->GetNode(), kWindow);
    game.bigWin = AddBigWinLayers(stage, kWindow);
    // Rows 125 apart; the round in play held back on every page, 55 of its row kept under the others; the marks at
    // the list's ends showing as an end is reached, the one over it only over more than three rows, once a former list
    // held records, the last reply that came, to a closed window too; a busy reply waited out to the end of its five
    // seconds, and a query out as the window closes waited out once it opens again; the close button starting the list
    // again, and every opening and closing putting the period and the page size back, and the dates with a period that
    // goes back to today; a page's text turning once its records have come; a reply drawn at the page size chosen as it
    // comes, a turn after a change of size searching again unless the size is that of the last page drawn, and the next
    // page after an empty one asking for page 1; the first opening during a round listing that round's record till it
    // is over. The detail's boards lie side by side, each under its label, a step or a let-go landing on its board at
    // once; the table stays beside them.
    constexpr float kRowHeight = 125;
    constexpr float kHeldBackShare = 70;
    constexpr int kTopMarkOverRows = 3;
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .snapping = true,
                               .snapsAtOnce = true,
                               .snapBoardsAlone = true,
                               .snapBoardsTitled = true,
                               .marksTheEndReached = true,
                               .marksStayTillTheMiddle = true,
                               .busyWaitsOutTheClock = true,
                               .busyThroughClosing = true,
                               .holdsFirstOfEveryPage = true,
                               .heldBackRoom = kRowHeight - kHeldBackShare,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               .resetDatesWithPeriodOnly = true,
                               .detailNamesNoRecord = true,
                               .rowHeight = kRowHeight,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .formerListIsTheLastReply = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = kTopMarkOverRows,
                               .firstOpeningListsRoundInPlay = true});
}

}  // namespace gh::gallery_caper2
