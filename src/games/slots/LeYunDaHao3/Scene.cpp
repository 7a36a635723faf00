#include "games/history/GameHistory.h"
#include "games/slots/LeYunDaHao3/History.h"
#include "games/slots/LeYunDaHao3/Manager.h"
#include "slot/kit/BoughtMark.h"
#include "slot/kit/SlotScene.h"

namespace gh::le_yun {
namespace {

constexpr Vec2 kFreeWindow{840, 580};

// Two halves over the window, each hanging from its outer edge.
Node& AddCurtain(Node& stage, Vec2 window) {
    Node& curtain = Hidden(AddNode(stage, "Curtain"));
    SetSorting(curtain, kFeatureOrder);
    for (const float side : {-1.f, 1.f}) {
        Image& half = AddImage(curtain, side < 0 ? "CurtainLeft" : "CurtainRight", "Curtain", {side * window.x / 2, 0},
                               {window.x / 2 + 8, window.y + 16});
        half.GetNode().pivot = {side < 0 ? 0.f : 1.f, 0.5f};
    }
    return curtain;
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LeYunDaHao3_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = LuckyBag}});
    game.baseReels = game.reels;
    game.baseWins = game.winShow;
    game.baseWindow = game.reels->GetNode().Parent();

    ReelSet& free = AddFramedReels(stage, "FreeReels", {0, 10}, {.grid = kFreeGrid, .size = kFreeWindow});
    game.freeReels = free;
    game.freeWins = WinShow::AddTo(free, {});
    game.freeWindow = Hidden(*free.GetNode().Parent());
    const Vec2 cell = free.CellSize();
    Image& lock = Hidden(AddImage(free, "TopRowLock", "TopLock", {0, free.CellPosition(0).y}, {kFreeWindow.x, cell.y}));
    look::AddLabel(lock, "Words", Tr("ly.top_row"), {}, {kFreeWindow.x - 40, cell.y - 20}, look::kGoldValue.Sized(30));
    game.topLock = lock.GetNode();
    game.curtain = AddCurtain(stage, kFreeWindow + Vec2(40, 40));

    game.jackpotText =
        look::AddJackpotPill(stage, "JackpotFigure", Tr("ly.jackpot"), look::Tone::Red, {-kSideColumnX, 60}, {160, 52});
    game.extraLogo = Hidden(AddImage(stage, "ExtraBetLogo", "ExtraLogo", {-kSideColumnX, 0}, {150, 60})).GetNode();
    game.boughtMark = AddBoughtMark(stage, {-kSideColumnX, -150});  // where the buy button stands in the base game
    game.spinCounter = game.freeGamePanel->GetNode().Child("FreeGameBox/FreeSpinsLeft");
    game.buyPanel = AddBuyPanel(scene, game, {-kSideColumnX, -150});
    GameHistory::AddTo(scene, {.read = ReadRecord});
}

}  // namespace gh::le_yun
