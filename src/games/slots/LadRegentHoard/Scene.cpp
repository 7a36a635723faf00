#include "games/slots/LadRegentHoard/History.h"
#include "games/slots/LadRegentHoard/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::lad_regent_hoard {

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LadRegentHoard_QvGM>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Pharaohx}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::lad_regent_hoard
