/*
 * Hands a game the credit, total bet and win texts of its bet bars with the strings they stand
 * for, and rescales a text without changing its room on screen.
 */
#include "slot/kit/BarFigures.h"

#include "lobby/PlaneManager.h"
#include "slot/panel/BetController.h"

namespace gh {

void ForEachBarFigure(const Slot_QvGM_Base& game,
                      const std::function<void(Text& figure, std::string_view reads)>& fit) {
    constexpr std::size_t kCredit = 0, kTotalBet = 3, kWin = 4;  // in the bar's strings
    for (const Ref<BetController>& panel : game.BetControllerKind) {
        if (!panel || !panel->planeManager || !panel->planeManager->Info) {
            continue;
        }
        const PlaneManager& plane = *panel->planeManager;
        UIManager& bar = *plane.Info;
        bar.MoneyUnitChange();
        const Ref<Text> credit = bar.NumberText.empty() ? Ref<Text>() : bar.NumberText.front();
        for (const auto& [figure, index] :
             {std::pair(credit, kCredit), {plane.totalBet, kTotalBet}, {plane.win, kWin}}) {
            // A text that the bar lacks, or whose string is not there yet, is passed over.
            if (figure && index < bar.TStorageString.size()) {
                fit(*figure, bar.TStorageString[index]);
            }
        }
    }
}

void ScaleWithinRoom(Text& figure, float scale) {
    Node& node = figure.GetNode();
    // The room as drawn: 200 by 40 at scale 1 becomes a box of 400 by 80 at 0.5.
    const Vec2 room = node.size * Vec2(node.scale.x, node.scale.y);
    node.scale = {scale, scale, 1};
    node.size = room / scale;
}

}  // namespace gh
