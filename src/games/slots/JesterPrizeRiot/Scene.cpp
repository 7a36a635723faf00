#include "games/slots/JesterPrizeRiot/History.h"
#include "games/slots/JesterPrizeRiot/Manager.h"
#include "slot/SlotStates.h"
#include "slot/kit/SlotScene.h"

namespace gh::jester_prize_riot {
namespace {

constexpr float kSidePieceY = -150;
constexpr Vec2 kSidePieceSize{100, 104};

Animator& AddBoardZoom(Node& scene, Node& stage) {
    // The backdrop swells as the reels draw back, so that its edges stay out of sight.
    constexpr float kReelsDrawnBack = 0.92f, kBackdropSwollen = 1.06f;
    constexpr double kZoomOut = 0.4, kReturn = 0.6;
    Clip zoomOut("bg_zoomOut", kZoomOut), back("bg_return", kReturn);
    zoomOut.On(stage).Zoom(1, kReelsDrawnBack);
    back.On(stage).Zoom(kReelsDrawnBack, 1);
    for (Node* backdrop : {scene.FindChild("Backdrop"), scene.FindChild("FreeBackdrop")}) {
        if (!backdrop) continue;
        zoomOut.On(*backdrop).Zoom(1, kBackdropSwollen);
        back.On(*backdrop).Zoom(kBackdropSwollen, 1);
    }
    return AddNode(scene, "BoardZoom")
        .Add<Animator>(Clip("Rest", 1))
        .Add(zoomOut)
        .Add(back)
        .Then("bg_zoomOut", "bg_return")
        .Then("bg_return", "Rest");
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<JesterPrizeRiot_QvGM>(scene);
    Node& stage =
        BuildSlotScene(scene, game,
                       {.reels = {.grid = kGrid, .size = {900, 444}, .plainSymbols = Logo, .opensAsItSpins = true},
                        .offset = {0, -34},
                        .panel = {.turboLevels = kSpeedLevels}});
    game.decor = Decor::Build(stage, *game.reels);
    // The free game's box counts the spins left alone: the clowns above the reels show the multiplier, and the win
    // under the reels counts up over the whole free game.
    game.freeGamePanel->showsWin = false;
    game.freeGamePanel->multiplierText = [](int) { return std::string(); };
    game.boardZoom = AddBoardZoom(scene, stage);
    // The side pieces stand over the bet panel's ends, by the spin button on the right and under the buy button on
    // the left.
    game.FTA_R = AddImage(scene, "FTA_R", "SidePiece", {kSideColumnX, kSidePieceY}, kSidePieceSize).GetNode();
    game.FTA_L = AddImage(scene, "FTA_L", "SidePiece", {-kSideColumnX, kSidePieceY}, kSidePieceSize).GetNode();
    game.FTA_L->scale.x = -1;
    game.indepMgr = AddBuyPanel(scene, game, {-kSideColumnX + 14, -70}, std::nullopt);
    // Half grey and half clear while it can't be pressed; the price keeps its colour.
    game.indepMgr->lockedTint = Gray(0.5f, 0.5f);
    // The round's wins stay lit under the dialog.
    game.indepMgr->keepsWinShow = true;
    // A confirmed purchase leaves the dialog up, its confirm locked, until its spin is out.
    game.indepMgr->staysThroughPurchase = true;
    // The dialog's own lock does not grey the button under it: it stays lit until the round starts.
    game.indepMgr->litWhileLocked = [&game] {
        return game.indepMgr->IsOpen() && game._S && game._S->Is<Slot_State_Reset>();
    };
    // The round in play takes the whole of its row off the list.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.hides = IsUnplayedFreeSpin;
    history.asking = NoteFreeGameAsked;
    history.heldBackRoom = 0;
    history.firstOpeningListsRoundInPlay = true;
    history.formerListIsTheLastReply = true;  // the marks wait for the last reply that came, drawn or not
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::jester_prize_riot
