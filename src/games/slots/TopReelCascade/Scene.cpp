/*
 * Builds the game's scene and stores in the CascadeGame the parts it will drive. The scenery has
 * to come first, because the reels hang their free game frames on it; the sides, bet panels,
 * covers, history and opening follow. Places are mostly given in pairs, lying and then upright,
 * and a scale of 0 in one of them hides the part in that orientation.
 */
#include "games/slots/TopReelCascade/Scene.h"

#include "games/history/GameHistory.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh::top_reel_cascade {
namespace {

constexpr float kSideX = 562;
constexpr Vec2 kScorePlace{0, -186};
constexpr Placement kStageLying{{0, -26}};
constexpr Placement kStageUpright{{0, -166}, 0.86f};

// A place on the screen, as the stage placed so sees it.
Vec2 OnStage(Vec2 onScreen, Placement stage) {
    // Undoes the stage's placement, so that a child of the stage lands on the given point of the
    // screen. With the stage upright, at -166 and scaled by 0.86, a height of 264 becomes (264 +
    // 166) / 0.86 = 500.
    return (onScreen - stage.at) / stage.scale;
}

void AddReels(Node& scene, CascadeGame& game) {
    Node& stage = AddNode(scene, "Stage");
    PlaceByOrientation(stage, kStageLying, kStageUpright);

    Image& effect = AddImage(stage, "BoughtGlow", "BoughtGlow", {}, {930, 530});
    effect.additive = true;
    effect.GetNode().alpha = 0;
    game.Panel_Effect = effect.GetNode();

    // The win show, the frames and the touch area below are all taken from the window, so it has
    // to be built before them.
    game.window = Window::AddTo(stage, game.edition);
    game.reels = game.window->columns;
    game.winShow = WinShow::AddTo(*game.reels, {});
    for (const char* frame : {"TopReelWindow/Frame", "ReelsWindow/Frame"}) {
        game.scenery->AddFrame(stage.Child(frame).Get<Image>());
    }
    AddButton(stage, "TouchArea", "", {}, game.reels->GetNode().size).onClick.Subscribe(game, &CascadeGame::TouchReels);

    game.bingoScoreManager = StepScore::AddTo(stage, kScorePlace);
    // kScorePlace is in the stage's own measure, while an edition's places are meant for the
    // screen and have to be converted for each orientation.
    if (const auto& places = game.edition.scorePlaces) {
        PlaceByOrientation(game.bingoScoreManager, {OnStage(places->lying, kStageLying)},
                           {OnStage(places->upright, kStageUpright)});
    }
    game.magnificationController = MagnificationController::AddTo(
        scene, AddNode(stage, "Centre"), game.bingoScoreManager->GetNode(), game.edition.sounds.bolt);
    PlaceByOrientation(game.magnificationController, {{kSideX, -70}}, {{0, 262}});
}

void AddSides(Node& scene, CascadeGame& game) {
    PlaceByOrientation(AddImage(scene, "Logo", "Logo"), {{-kSideX, 206}}, {.scale = 0});
    PlaceByOrientation(AddImage(scene, "WideLogo", "WideLogo"), {.scale = 0}, {{0, 494}});
    game.mascot = AddMascot(scene);
    // This places the holder; the mascot's clips run on the figure inside it.
    PlaceByOrientation(scene.Child("Mascot"), {{kSideX, 176}, game.edition.mascotUprightOnly ? 0.f : 1.f},
                       {{256, 262}});

    game.freeGamePanel = FreeGamePanel::AddTo(scene, {}, Axis::Vertical);
    PlaceByOrientation(game.freeGamePanel, {{-kSideX, -50}}, {{-270, 258}});
    game.buyPanel = BuyPanel::AddTo(scene, game, {});
    game.buyPanel->onConfirm.Subscribe(game, &CascadeGame::StartIndepGame);
    PlaceByOrientation(game.buyPanel->button, {{-kSideX, -50}, 1.15f}, {{-262, 250}, 1.2f});
}

void AddCovers(Node& scene, CascadeGame& game) {
    constexpr int kUnderBetBar = kBetBarOrder - 1;
    Node& celebration = AddCanvas(scene, "Celebration", SortingLayer::UI, kUnderBetBar);
    Button& close = Hidden(AddButton(celebration, "CelebrateCloseButton", ""));
    close.GetNode().Stretch();
    // A click hides the button itself; Celebration passes this button on as the way to close a
    // win.
    close.onClick.Subscribe(close, [&close] { close.SetActive(false); });
    game.CloseCelebrate_Button = close;

    Node& fireworks = Hidden(AddCanvas(scene, "Fireworks", SortingLayer::Interact));
    AddShade(fireworks, "FireworksShade", kBlack.WithAlpha(0.3f));
    FireWorkBox& box = AddNode(fireworks, "FireWorkBox").Add<FireWorkBox>();
    box.interval = {0.12f};
    box.reach = {340, 220};
    game.Fireworks = fireworks;
}

}  // namespace

void BuildCascadeScene(Node& scene, CascadeGame& game, OpeningKeys keys, std::function<Routine(DailyOpening&)> film) {
    game.scenery = Scenery::AddTo(scene);
    game.scenery->framesWipe = game.edition.framesWipe;
    // The side a wipe starts from follows the orientation, so one half done would jump from the
    // right edge to the top as the screen turns.
    if (game.edition.wipeEndsOnTurn) {
        WatchOrientation(game.scenery->GetNode(), [&scenery = *game.scenery](bool) { scenery.EndWipe(); });
    }
    AddReels(scene, game);
    AddSides(scene, game);
    game.banner = Banner::AddTo(scene);
    game.mBigWinArtController = Slot_ArtWinController::AddTo(scene);
    BuildBetPanels(scene, game, {.extraBet = true, .turboLevels = kSpeedLevels});
    AddCovers(scene, game);
    // A copy, so that the reader can be set without changing the edition. The reader keeps its
    // settings by value and doesn't refer back to the game.
    HistoryDescriptor window = game.edition.historyWindow;
    window.read = [gold = game.edition.wildsInGold, figures = game.edition.figureSides,
                   look = game.edition.records](const HistoryRow& row) { return ReadRecord(row, gold, figures, look); };
    GameHistory::AddTo(scene, std::move(window));
    game.information = AddInformation(scene, game.edition);
    game.opening = DailyOpening::AddTo(scene, std::move(keys), std::move(film), game.information->canvasObj);
}

}  // namespace gh::top_reel_cascade
