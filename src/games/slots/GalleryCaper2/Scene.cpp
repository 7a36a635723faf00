#include "games/slots/GalleryCaper2/History.h"
#include "games/slots/GalleryCaper2/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::gallery_caper2 {

void BuildScene(Node& scene) {
    auto& game = AddGameManager<GalleryCaper2_QvGM>(scene);
    BuildSlotScene(scene, game,
                   {.reels = {.grid = heist::kGrid, .size = {760, 560}, .plainSymbols = Icon}, .lines = heist::kLines});
    AddLineMarks(*game.reels, heist::kLines);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::gallery_caper2
