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
    GameHistory::AddTo(scene, {.read = ReadRecord, .snapping = true, .snapsAtOnce = true, .busyThroughClosing = true});
}

}  // namespace gh::gallery_caper2
