#include "core/ui/Look.h"
#include "games/slots/SunnyShoreFiesta/Decor.h"
#include "games/slots/SunnyShoreFiesta/History.h"
#include "games/slots/SunnyShoreFiesta/Manager.h"
#include "slot/kit/SlotScene.h"

namespace gh::sunny_shore_fiesta {
namespace {

constexpr Vec2 kWindow{532, 532};  // seven cells of 76
constexpr int kFloatingTexts = 12;
constexpr Vec2 kCountWinAt{kSideColumnX, 240};

// The window's backgrounds of the main game, won free games and bought ones, under the grid.
std::array<Ref<Node>, 3> AddGridBacks(Node& stage) {
    std::array<Ref<Node>, 3> backs;
    const char* names[] = {"GridBack", "GridBackFree", "GridBackBought"};
    for (int index = 0; index < std::ssize(backs); ++index) {
        Image& back = AddImage(stage, names[index], names[index], {}, kWindow + Vec2(12, 12));
        back.SetActive(index == 0);
        backs[index] = back.GetNode();
    }
    return backs;
}

void BuildScreen(Node& scene, Node& stage, SunnyShoreFiesta_QvGM& game, const std::array<Ref<Node>, 3>& backs) {
    auto& ui = AddNode(scene, "UIManager").Add<SunnyShoreFiesta_UIManager>();
    game.UIManager = ui;
    ui.grid = game.ReelsController;
    ui.BG_Night = game.freeGamePanel->scenery;
    ui.ReelBackGround = backs;

    Node& floats = AddNode(stage, "GroupScorePool");
    for (int index = 0; index < kFloatingTexts; ++index) {
        ui.floating.push_back(Hidden(AddText(floats, "GroupScore", "", {}, {220, 50}, look::kGoldValue.Sized(34))));
    }

    Image& dancer = AddImage(scene, "ShowGirl", "Dancer", {-kSideColumnX, -150}, {220, 280});
    Animator& dance = dancer.GetNode().Add<Animator>();
    dance.Add(Clip("Day", 2.4).Looping().Sway(4, 2))
        .Add(Clip("Night", 3).Looping().Bob({0, 8}, 2))
        .Add(Clip("Cheer", 0.8).Looping().Pulse(0.1f, 2));
    ui.Dancer = dance;
    // A sparkle over the sun that turns through its frames and breathes.
    Image& sparkle = AddImage(scene, "Sparkle", "Sparkle0", {kSideColumnX, 250}, {110, 110});
    auto& flips = sparkle.GetNode().Add<SunnyShoreFiestaSimpleAnimation>();
    flips.LogoAni = {FindSprite("Sparkle0"), FindSprite("Sparkle1"), FindSprite("Sparkle2"), FindSprite("Sparkle3")};
    flips.FramePerSecond = 6;
    auto& breath = sparkle.GetNode().Add<SunnyShoreFiesta_AutoChangeAlpha>();
    breath.alphaCurve = Curve{{0, 0.3f}, {1.2f, 1}, {2.4f, 0.3f}};
    breath.period = 2.4f;
    // The step's win stands over the sun, clear of the grid whose tiles it counts and of the free games' box.
    Image& plate = Hidden(AddImage(scene, "CountWin", "CountPlate", kCountWinAt, {164, 62}));
    ui.CountWin = plate.GetNode();
    ui.CountWinText = AddText(plate, "CountWinText", "", {}, {146, 48}, look::kGoldValue.Sized(34));
    ui.Wave = Hidden(AddImage(scene, "Wave", "Wave", {}, {1500, 900})).GetNode();
    ui.Bubble = Hidden(AddImage(scene, "Bubble", "BubbleBurst", {}, {700, 700})).GetNode();
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<SunnyShoreFiesta_QvGM>(scene);
    Node& stage =
        BuildSlotScene(scene, game, {.reels = {.grid = Grid(kSize, kSize), .size = kWindow, .plainSymbols = 7}});
    const std::array<Ref<Node>, 3> backs = AddGridBacks(stage);
    game.ReelsController = FallingGrid::AddTo(stage, "Grid", {}, {.columns = kSize, .rows = kSize, .size = kWindow});
    BuildScreen(scene, stage, game, backs);
    game.buyPanel = AddBuyPanel(scene, game, {kSideColumnX, -150}, std::nullopt);
    // The price as plain as it allows, its width set for four characters.
    game.buyPanel->formatPrice = false;
    // While it can't be pressed, the picture greys to half and the white price fades to half.
    game.buyPanel->lockedTint = Gray(0.5f);
    game.buyPanel->lockedPriceTint = Gray(1, 0.5f);
    Text& price = game.buyPanel->button->GetNode().Child("BuyPrice").Get<Text>();
    price.style = price.style.Colored(kWhite);
    game.buyPanel->priceScale = [](std::size_t length) {
        constexpr float kFitted = 4;
        return Vec2(length == 0 ? 0.5f : kFitted / static_cast<float>(length), 1);
    };
    game.UIManager->BuyFreeButtonMaskObj =
        Hidden(AddImage(game.buyPanel->button->GetNode(), "BuyFreeButtonMask", "BuyMask", {}, {168, 112})).GetNode();
    game.DebugCtrl = AddNode(scene, "DebugOverlay").Add<SunnyShoreFiesta_DeBug>();
    // Closing frees the search, and each reply's records are the former list that lets the marks show.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.snapping = true;
    history.busyThroughClosing = history.marksAfterAFormerList = false;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::sunny_shore_fiesta
