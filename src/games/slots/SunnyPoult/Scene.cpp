#include "games/history/GameHistory.h"
#include "games/slots/SunnyPoult/History.h"
#include "games/slots/SunnyPoult/Manager.h"
#include "slot/kit/CellView.h"
#include "slot/kit/SlotScene.h"
#include "slot/kit/UprightTitle.h"
#include "slot/panel/BetPanels.h"

namespace gh::sunny_poult {

namespace {

// In the stage's units: the prizes under the title in the left-hand column, the golden symbols under the free
// game's box in the right-hand one; upright, above the reels on either side of the title.
constexpr Vec2 kGoldBoardAt{kSideColumnX, -40};
constexpr Vec2 kPrizesAt{-kSideColumnX, -10};
constexpr float kFreeGameBoxY = 140;
// The nest of golden eggs stands where the free game's box does, upright between the prizes and the bar above.
constexpr Vec2 kTreasureBoxSize{150, 122};
constexpr Vec2 kTreasureBoxUpright{0, 780};
constexpr Vec2 kGoldBoardUpright{-310, 470};
constexpr Vec2 kPrizesUpright{310, 450};
constexpr float kUprightScale = 1.35f;
// The records' mark over the list shows over more rows than this.
constexpr int kMarkOverRows = 3;
// In the eggs' board's units.
constexpr Vec2 kNestUpright{0, 420};
constexpr float kNestUprightScale = 0.8f;

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<SunnyPoult_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = 白公雞}});
    // The four symbols that the level gilds, each on its back; the manager paints them for the level.
    game.goldBoard = AddNode(stage, "GoldBoard", kGoldBoardAt);
    for (int icon = 0; icon < std::ssize(game.goldIcons); ++icon) {
        const Vec2 at{(icon % 2 - 0.5f) * 70, (icon / 2) * -70.f};
        game.goldBacks[icon] = AddImage(game.goldBoard, fmt::format("GoldBack{}", icon), "GoldBack0", at, {68, 68});
        game.goldIcons[icon] =
            AddImage(game.goldBoard, fmt::format("GoldIcon{}", icon), SymbolSprite(鞭炮 + 2 * icon), at, {58, 58});
    }
    game.treasureBox =
        AddImage(stage, "TreasureBox", "Treasurebox", {kSideColumnX, kFreeGameBoxY}, kTreasureBoxSize).GetNode();
    PlaceByOrientation(game.treasureBox, {{kSideColumnX, kFreeGameBoxY}}, {kTreasureBoxUpright});
    AddLocalJackpot(scene, game, stage, kPrizesAt, Axis::Vertical);
    // Upright, the golden symbols and the prizes stand above the reels, on either side of the title.
    PlaceByOrientation(game.goldBoard, {kGoldBoardAt}, {kGoldBoardUpright, kUprightScale});
    PlaceByOrientation(game.jackpotPanel->bar, {kPrizesAt}, {kPrizesUpright, kUprightScale});
    // The free game's box stands above the golden symbols; upright it takes the title's place, between the golden
    // symbols and the prizes.
    Node& box = game.freeGamePanel->GetNode();
    WatchOrientation(box, [&box](bool portrait) {
        if (!portrait) box.position = {kSideColumnX, kFreeGameBoxY, box.position.z};
    });
    BoxTakesTitleUpright(*game.freeGamePanel, scene.Child("Logo"));
    // The eggs' nest stands beside them, or upright above their title.
    PlaceByOrientation(game.vessel, {game.vessel->position.XY()}, {kNestUpright, kNestUprightScale});
    // The free game's announcement and settlement show over a celebration, which plays on under the announcement;
    // the bet bar stays in front.
    SetSorting(game.banner->GetNode(), SortingLayer::UI, kBetBarOrder);
    game.coins = AddNode(scene, "Coins").Add<MoneyController>();
    game.playPanel = scene.Child("BetPanels");
    std::vector<std::string> symbols;
    for (int symbol = None; symbol <= 福倒; ++symbol) {
        symbols.push_back(symbol == SCATTER ? "16 Scatter" : symbol == 福倒 ? "17 Wild" : std::to_string(symbol));
    }
    game.virPanel = AddVirtualPanel(scene, symbols);
    // A round's win is written as the other amounts are; a query out as the window closes frees the search, but its
    // clock runs on once the window is opened again. A reply is drawn at the page size chosen as it comes, and the
    // pages turn at the size of the page drawn last.
    GameHistory::AddTo(scene, {.read = ReadRecord,
                               .marksTheEndReached = true,
                               .goldWins = false,
                               .showsRoundInPlay = true,
                               .busyWaitsOutTheClock = true,
                               .clockThroughClosing = true,
                               .closeResetsPage = true,
                               .filtersResetOnOpen = true,
                               .detailNamesNoRecord = true,
                               .pageSizeAtTheReply = true,
                               .marksAfterAFormerList = true,
                               .turnsAtTheDrawnSize = true,
                               .turnsOnFromAnEmptyPage = true,
                               .topMarkOverRows = kMarkOverRows});
}

}  // namespace gh::sunny_poult
