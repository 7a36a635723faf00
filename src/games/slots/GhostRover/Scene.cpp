#include "core/ui/Look.h"
#include "games/slots/GhostRover/History.h"
#include "games/slots/GhostRover/Manager.h"
#include "slot/kit/BoughtMark.h"
#include "slot/kit/SlotScene.h"

namespace gh::ghost_rover {
namespace {

constexpr Vec2 kWindow{900, 444};
constexpr Vec2 kOffset{0, -34};
constexpr Vec2 kCentre{0, -16};
constexpr Vec2 kBuyPlace{-kSideColumnX, -70};

// Two on each side of the emblem, over the hold-and-spin screen too.
void AddJackpots(Node& scene) {
    Node& bars = AddNode(scene, "Jackpots", {0, 346});
    SetSorting(bars, kFeatureOrder + 1);
    const std::vector<JackpotSpot> spots = StoredJackpots();
    AddJackpotBar(bars, {-262, 0}, Axis::Horizontal, {spots[0], spots[1]}, {196, 50});
    AddJackpotBar(bars, {262, 0}, Axis::Horizontal, {spots[2], spots[3]}, {196, 50});
    SetSorting(scene.Child("Emblem"), kFeatureOrder + 1);
}

// A hand beside the buy button points at it, and steps aside while the buy is being asked about.
Node& AddBuyHint(BuyPanel& panel) {
    constexpr Vec2 kBeside{96, 0};
    Node& hint = AddNode(panel.button->GetNode(), "FingerTouch", kBeside);
    AddImage(hint, "Hint", "Icon_Left", {}, {24, 30}).GetNode().color = look::kGoldLight;
    hint.Add<Animator>(Clip("Point", 1).Looping().Pulse(0.12f)).Play("Point");
    const auto show = [&hint](bool on) { return [&hint, on] { hint.SetActive(on); }; };
    panel.onOpen.Subscribe(panel, show(false));
    panel.onConfirm.Subscribe(panel, show(true));
    panel.onCancel.Subscribe(panel, show(true));
    return hint;
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<GhostRover_QvGM>(scene);
    const ReelLayout reels{.grid = kGrid, .size = kWindow, .plainSymbols = Tire};
    Node& stage =
        BuildSlotScene(scene, game, {.reels = reels, .offset = kOffset, .panel = {.turboLevels = kSpeedLevels}});
    game.freeGamePanel->countsPlayed = true;
    game.drifter_DashBoard = GhostRover_DashBoard::Build(stage, kWindow);
    game.IndepGameManager = AddBuyPanel(scene, game, kBuyPlace, 0);
    game.IndepGameManager->formatPrice = false;
    // The bet plane stays as the player left it under the dialog.
    game.IndepGameManager->leavesBetPlane = true;
    Node& buyHint = AddBuyHint(*game.IndepGameManager);
    game.FreeGameActive = AddBoughtMark(scene, kBuyPlace - Vec2(0, 90));
    // The mark goes up as the purchase is confirmed, before its spin has gone out, and down with a cancel or a lapse.
    const auto markBought = [&game](bool on) { return [&game, on] { game.FreeGameActive->SetActive(on); }; };
    game.IndepGameManager->onConfirm.Subscribe(game, markBought(true));
    game.IndepGameManager->onCancel.Subscribe(game, markBought(false));
    game.RespinGameManager = GhostRover_RespinGameManager::AddTo(scene, game, kCentre, reels);
    game.RespinGameManager->FingerTouch = buyHint;
    // The free game's box stays in sight over the hold-and-spin screen.
    SetSorting(game.freeGamePanel->GetNode(), kFeatureOrder + 1);
    AddJackpots(scene);
    // The hold-and-spin board is a second page beside the reels: dragged to or stepped to with the arrows, it stands
    // there at once, and the table beside the boards stays as they turn. The round in play takes 70 of its 125 off the
    // list.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.snapping = true;
    history.snapsAtOnce = true;
    history.snapArrowsHide = true;
    history.snapBoardsAlone = true;
    history.headingsStayOnToggle = true;
    history.firstOpeningListsRoundInPlay = true;
    history.formerListIsTheLastReply = true;  // the marks wait for the last reply that came, drawn or not
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::ghost_rover
