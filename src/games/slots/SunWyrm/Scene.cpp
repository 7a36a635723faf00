#include "games/history/GameHistory.h"
#include "games/slots/SunWyrm/History.h"
#include "games/slots/SunWyrm/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::sun_wyrm {

void BuildScene(Node& scene) {
    auto& game = AddGameManager<SunWyrm_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Golden}});
    game.batNest = AddNode(stage, "BatNest", {0, -285});
    for (const float x : {-598.f, 598.f}) {
        game.moneyTrees.push_back(Hidden(AddImage(stage, "MoneyTree", "MoneyTree", {x, -175}, {150, 200})).GetNode());
    }
    game.freeGameWin = 50;
    game.dragon = Hidden(AddImage(stage, "DragonAnnouncement", "Dragon", {0, 0}, {640, 420})).GetNode();
    AddLocalJackpot(scene, game, scene, {0, 336}, Axis::Horizontal);
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::sun_wyrm
