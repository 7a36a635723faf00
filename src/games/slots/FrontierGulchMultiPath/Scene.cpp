#include "games/slots/FrontierGulchMultiPath/History.h"
#include "games/slots/FrontierGulchMultiPath/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::frontier_gulch_multi_path {
namespace {

constexpr Vec2 kWindow{930, 497};  // six reels of 155, and seven cells of 71
// The developer's display: 300 square, 50 in from the top left corner of the screen.
constexpr Vec2 kDebugBoxSize{300, 300};
constexpr float kDebugBoxInset = 50;

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<FrontierGulchMultiPath_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game, {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Sheriff}, .offset = {0, -24}});
    Node& ways = AddImage(stage, "WaysPlate", "WaysPlate", {0, kWindow.y / 2 + 34}, {300, 56}).GetNode();
    look::AddLabel(ways, "WaysCaption", Tr("fgmp.ways"), {-78, 0}, {120, 40}, look::kLabel);
    game.multiPaths = AddText(ways, "MultiPaths", "0", {52, 0}, {170, 48}, look::kGoldValue.Sized(34));
    game.badgeLayer = AddNode(game.reels->GetNode(), "BadgeLayer");
    // The bought spin waits for the spin button.
    game.indepGameManager = AddBuyPanel(scene, game, {-kSideColumnX, -60}, std::nullopt);
    game.indepGameManager->formatPrice = false;
    game.indepTransitional =
        Hidden(AddImage(scene, "IndepTransitional", "Rays", {-kSideColumnX, -60}, {320, 320})).GetNode();
    Image& box = Hidden(AddBox(scene, "DebugOverlay", Gray(0, 0.85f), {}, kDebugBoxSize));
    box.GetNode().anchors = Anchors::At({0, 1});
    box.GetNode().pivot = {0, 1};
    box.GetNode().position = {kDebugBoxInset, -kDebugBoxInset};
    SetSorting(box, SortingLayer::Sys);
    game.debugText = AddText(box, "DebugText", "", kDebugBoxSize / 2, kDebugBoxSize - Vec2(20, 20),
                             look::kNote.Sized(16).Colored(kWhite).Aligned(Align::Left, VAlign::Top));
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.panels = true;
    history.formerListIsTheLastReply = true;  // a reply that came while the window was closed counts too
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::frontier_gulch_multi_path
