/*
 * Hands the table its readouts and tip plane, then moves the front's history descriptor into the
 * history window.
 */
#include "games/arcade/lampring/LampTableScene.h"

namespace gh {

void AddTableFront(Node& scene, TableGame& game, TableFront front) {
    game.mUIManager = TableReadouts::AddWithHelp(scene, front.tone, front.helpCue);
    game.Status = TipPlaneManager::AddTo(scene, {0, -40}, {0, 172});
    GameHistory::AddTo(scene, std::move(front.history));
}

}  // namespace gh
