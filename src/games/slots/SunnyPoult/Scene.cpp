#include "games/history/GameHistory.h"
#include "games/slots/SunnyPoult/History.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotScene.h"
#include "slot/panel/BetPanels.h"

namespace gh::sunny_poult {

void BuildScene(Node& scene) {
    auto& game = AddGameManager<SunnyPoult_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = 白公雞}});
    // The four symbols that the level gilds, in the left-hand column.
    game.goldBoard = AddNode(stage, "GoldBoard");
    for (int icon = 0; icon < 4; ++icon) {
        const Vec2 at{-kSideColumnX + (icon % 2 - 0.5f) * 70, 20 - (icon / 2) * 70.f};
        game.goldIcons[icon] =
            AddImage(game.goldBoard, fmt::format("GoldIcon{}", icon), SymbolSprite(黃金鞭炮 + 2 * icon), at, {64, 64})
                .GetNode();
    }
    AddLocalJackpot(scene, game, stage, {kSideColumnX, 40}, Axis::Vertical);
    // The free game's announcement and settlement show over a celebration, which plays on under the announcement;
    // the bet bar stays in front.
    SetSorting(game.banner->GetNode(), SortingLayer::UI, kBetBarOrder);
    game.coins = AddNode(scene, "Coins").Add<MoneyController>();
    game.playPanel = scene.Child("BetPanels");
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::sunny_poult
