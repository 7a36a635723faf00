#include "games/slots/MiserFrostHoard/History.h"
#include "games/slots/MiserFrostHoard/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::miser_frost_hoard {
namespace {

constexpr Vec2 kBuyPlace{-kSideColumnX, -120};

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<MiserFrostHoard_QvGM>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Logo}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    // The confirmation starts the bought round at once; the price is written in thousands from 1,000; the button
    // that can't be pressed is half grey and half see-through.
    game.indepMgr = AddBuyPanel(scene, game, kBuyPlace, 0.f);
    game.indepMgr->shortenFrom = 1000;
    game.indepMgr->lockedTint = Gray(0.5f, 0.5f);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::miser_frost_hoard
