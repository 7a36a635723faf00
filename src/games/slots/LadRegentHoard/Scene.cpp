#include "games/slots/LadRegentHoard/History.h"
#include "games/slots/LadRegentHoard/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::lad_regent_hoard {
namespace {

// The celebration writes the win whole: the bar has already counted it up.
constexpr CelebrationLook kCelebration{.countsUp = false};

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LadRegentHoard_QvGM>(scene);
    BuildSlotScene(scene, game,
                   {.reels = {.grid = kGrid, .plainSymbols = Pharaohx}, .lines = kLines, .celebration = kCelebration});
    AddLineMarks(*game.reels, kLines);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::lad_regent_hoard
