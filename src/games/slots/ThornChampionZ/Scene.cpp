#include "core/ui/Look.h"
#include "games/history/SlotRecords.h"
#include "games/slots/ThornChampionZ/Figures.h"
#include "games/slots/ThornChampionZ/History.h"
#include "games/slots/ThornChampionZ/Manager.h"
#include "games/slots/ThornChampionZ/Meter.h"
#include "slot/kit/BoughtMark.h"
#include "slot/kit/SlotScene.h"

namespace gh::thorn_champion {
namespace {

constexpr Vec2 kWindow{900, 444};
constexpr Vec2 kOffset{0, -34};
constexpr Vec2 kBuyPlace{-kSideColumnX, -70};
constexpr Vec2 kPoolPlace{kSideColumnX, 40};
constexpr float kPoolRow = 86;
constexpr Vec2 kFreeBoxPlace{-kSideColumnX, 84};
constexpr float kFreeBoxScale = 0.8f;

// Mini to Grand, over the reels, at the bet unit of the moment, as credits written in thousands from 10^8. A level
// lights up when a rose wins it, Grand the most.
void AddJackpots(Node& scene, ThornChampionZ_QvGM& game) {
    constexpr std::array kNames{"MiniJackpot", "MinorJackpot", "MajorJackpot", "MegaJackpot", "GrandJackpot"};
    constexpr std::array kCaptions{"slot.mini", "slot.minor", "slot.major", "tcz.mega", "slot.grand"};
    constexpr std::array kTones{look::Tone::Green, look::Tone::Blue, look::Tone::Purple, look::Tone::Teal,
                                look::Tone::Red};
    std::vector<JackpotSpot> spots;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const auto level = static_cast<TCZ_Jackpot>(i + 1);
        spots.push_back({kNames[i], Tr(kCaptions[i]), kTones[i],
                         [level] { return ThornChampionZ_QvGM::JackpotOf(level, Room().GetBetUnitValue()); },
                         ThornChampionZ_QvGM::JackpotText});
    }
    Node& bar = AddJackpotBar(scene, {0, 300}, Axis::Horizontal, spots, {170, 50});
    SetSorting(bar, kFeatureOrder + 1);
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        game.jackpotBoards.at(i) = bar.Child(std::string(kNames[i]) + "Box")
                                       .Add<Animator>()
                                       .Add(Clip("Rest", 1))
                                       .Add(Clip("Mini", 1.5).Pulse(0.15f, 3).Blink(3, 0.5f))
                                       .Add(Clip("Grand", 2.5).Pulse(0.25f, 4).Shake(6, 10).Blink(5, 0.4f))
                                       .Then("Mini", "Rest")
                                       .Then("Grand", "Rest");
    }
}

// The full-screen jackpot board, under the banner: a background that takes the level's colour, and sparks and stars
// that rise through it while it shows.
void AddJackpotCanvas(Node& scene, ThornChampionZ_QvGM& game) {
    constexpr float kIn = 0.4f;
    constexpr float kOut = 0.5f;
    Node& canvas = Hidden(AddCanvas(scene, "JackpotCanvas", SortingLayer::Default, kBannerOrder - 1));
    game.jackpotCanvas = canvas;
    game.jackpotTint = AddShade(canvas, "JackpotTint");
    game.jackpotSparks = AddNode(canvas, "JackpotSparks", {0, -420})
                             .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                                           .rate = 40,
                                                           .loops = true,
                                                           .life = {1.6f, 2.6f},
                                                           .speed = {180, 360},
                                                           .direction = {70, 110},
                                                           .area = {1200, 40},
                                                           .size = {10, 22},
                                                           .endSize = 0.3f,
                                                           .drag = 0.3f,
                                                           .additive = true});
    game.jackpotStars = AddNode(canvas, "JackpotStars")
                            .Add<Particles>(ParticleStyle{.sprite = "Star",
                                                          .rate = 12,
                                                          .loops = true,
                                                          .life = {0.8f, 1.4f},
                                                          .speed = {10, 40},
                                                          .area = {1200, 640},
                                                          .size = {14, 30},
                                                          .endSize = 0.2f,
                                                          .spin = {-90, 90},
                                                          .additive = true});
    canvas.Add<Animator>().Add(Clip("Start", kIn).FadeIn()).Add(Clip("End", kOut).FadeOut());
}

ThornChampionZ_RoseLeftCtrl& AddRosePool(Node& scene) {
    Image& plate = AddImage(scene, "RosePool", "Plate", kPoolPlace, {150, kPoolRow * kRoseTypes + 20});
    SetSorting(plate, kFeatureOrder + 1);
    auto& pool = plate.GetNode().Add<ThornChampionZ_RoseLeftCtrl>();
    for (int i = 0; i < kRoseTypes; ++i) {
        const float y = kPoolRow * (kRoseTypes - 1) / 2 - kPoolRow * i;
        const int symbol = RoseSymbol(static_cast<TCZ_RoseType>(i + 1));
        Image& rose = AddImage(plate, fmt::format("Rose{}", i + 1), SymbolSprite(symbol), {-32, y}, {72, 72});
        pool.icon[i] = rose.GetNode()
                           .Add<Animator>()
                           .Add(Clip("idle_sj", 2.4).Looping().Pulse(0.03f))
                           .Add(Clip("show_sj_3", 0.5).Pop())
                           .Then("show_sj_3", "idle_sj");
        pool.leftText[i] =
            &look::AddLabel(plate, fmt::format("Left{}", i + 1), "", {36, y}, {72, 48}, look::kGoldValue.Sized(28));
    }
    pool.animator = plate.GetNode().Add<Animator>().Add(Clip("ResetPrizeAmount", 0.8).Pulse(0.08f, 2).Blink(2, 0.6f));
    return pool;
}

// The rose that wilds charge, over the reels' right-hand corner: its views alone tell its stage.
void AddMeter(Node& scene, ThornChampionZ_QvGM& game) {
    Node& meter = AddNode(scene, "EnergyMeter", {330, 242});
    SetSorting(meter, kFeatureOrder + 1);
    game.meterRose = &AddImage(meter, "MeterRose", SymbolSprite(RedRose), {-150, 0}, {64, 64});
    // The rose's views play over it: a step as it lands, the full rose until the next spin, and the bloom.
    constexpr Vec2 kView{96, 96};
    auto& views = meter.Add<ThornChampionZ_EnergyRoseController>();
    views.roseCharging = AddNode(meter, "RoseCharging", {-150, 0}, kView).Add<Skeleton>();
    Node& complete = AddNode(meter, "RoseComplete", {-150, 0}, kView);
    views.completeBase = AddNode(complete, "Base", {}, kView).Add<Skeleton>();
    views.completeUp = AddNode(complete, "Up", {}, kView).Add<Skeleton>();
    Node& bloom = AddNode(meter, "RoseBloom", {-150, 0}, kView);
    views.bloomBase = AddNode(bloom, "Base", {}, kView).Add<Skeleton>();
    views.bloomFinal = AddNode(bloom, "Final", {}, kView).Add<Skeleton>();
    views.bloomSkeleton = AddNode(bloom, "Sparkle", {}, kView).Add<Skeleton>();
    // The rose's bursts: petals as a step lands, sparks a second into the bloom and as it turns back.
    views.hitParticle = AddNode(meter, "HitParticle", {-150, 0})
                            .Add<Particles>(ParticleStyle{.sprite = "Petal",
                                                          .burst = 10,
                                                          .duration = 0.6f,
                                                          .playsWhenShown = false,
                                                          .life = {0.4f, 0.7f},
                                                          .speed = {60, 140},
                                                          .size = {10, 18},
                                                          .spin = {-180, 180},
                                                          .drag = 1.5f});
    views.bloomParticles = AddNode(bloom, "BloomParticle")
                               .Add<Particles>(ParticleStyle{.sprite = "Spark",
                                                             .burst = 24,
                                                             .duration = 0.8f,
                                                             .playsWhenShown = false,
                                                             .life = {0.5f, 0.9f},
                                                             .speed = {120, 260},
                                                             .size = {12, 24},
                                                             .endSize = 0.2f,
                                                             .drag = 1.5f,
                                                             .additive = true});
    views.fourToOne = AddNode(meter, "FourToOne", {-150, 0})
                          .Add<Particles>(ParticleStyle{.sprite = "Petal",
                                                        .burst = 16,
                                                        .duration = 0.6f,
                                                        .playsWhenShown = false,
                                                        .life = {0.4f, 0.7f},
                                                        .speed = {40, 120},
                                                        .size = {10, 20},
                                                        .spin = {-180, 180},
                                                        .drag = 1});
    game.energyRoseController = views;
}

// The champion who now and then crosses the reels while a free game is being won.
void AddPreview(Node& scene, ThornChampionZ_QvGM& game) {
    Node& node = Hidden(AddNode(scene, "ScatterPreview", kOffset, {420, 420}));
    SetSorting(node, kFeatureOrder);
    game.previewNode = node;
    // The hair behind the face, the hat over it.
    constexpr std::array kParts{std::tuple{PreviewPart::Hair, "Hair", Vec2{-30, 40}, Vec2{380, 380}},
                                std::tuple{PreviewPart::Face, "Face", Vec2{}, Vec2{420, 420}},
                                std::tuple{PreviewPart::Hat, "Hat", Vec2{40, 150}, Vec2{200, 200}}};
    for (const auto& [part, name, place, size] : kParts) {
        Skeleton& figure = AddNode(node, name, place, size).Add<Skeleton>();
        figure.SetData(PreviewFigure(part));
        game.preview.at(static_cast<std::size_t>(part)) = figure;
    }
}

// A golden light over the reels while a big win shows; it fades out over 3 s as the round ends.
void AddBigWin(Node& scene, ThornChampionZ_QvGM& game) {
    Node& node = Hidden(AddNode(scene, "BigWinOverlay", kOffset, kWindow));
    SetSorting(node, kFeatureOrder);
    AddImage(node, "Light", "FigureGlow", {}, kWindow + Vec2(120, 120));
    // Its light glows through the window, coins burst from its middle, and roses drift down over it.
    const std::array styles{ParticleStyle{.sprite = "Glow",
                                          .rate = 6,
                                          .duration = 1.2f,
                                          .playsWhenShown = false,
                                          .life = {0.8f, 1.2f},
                                          .speed = {0, 20},
                                          .area = kWindow * 0.8f,
                                          .size = {160, 260},
                                          .color = look::kGoldLight,
                                          .additive = true},
                            ParticleStyle{.sprite = "Coin",
                                          .rate = 30,
                                          .duration = 1.2f,
                                          .playsWhenShown = false,
                                          .life = {0.9f, 1.4f},
                                          .speed = {300, 520},
                                          .direction = {40, 140},
                                          .size = {26, 40},
                                          .spin = {-360, 360},
                                          .gravity = 700,
                                          .color = look::kGold},
                            ParticleStyle{.sprite = "Petal",
                                          .rate = 14,
                                          .duration = 1.2f,
                                          .playsWhenShown = false,
                                          .life = {1.4f, 2},
                                          .speed = {40, 120},
                                          .direction = {250, 290},
                                          .area = {kWindow.x, 40},
                                          .size = {22, 36},
                                          .spin = {-90, 90}}};
    constexpr std::array kNames{"BGLight", "Coin", "Rose"};
    constexpr std::array kPlaces{Vec2{}, Vec2{}, Vec2{0, kWindow.y / 2}};
    for (std::size_t i = 0; i < styles.size(); ++i) {
        game.bigWinEffects.at(i) = AddNode(node, kNames.at(i), kPlaces.at(i)).Add<Particles>(styles.at(i));
    }
    game.bigWinAnim = node.Add<Animator>()
                          .Add(Clip("BigWinAnim", 1.2).Looping().Pulse(0.04f, 2).Blink(2, 0.6f))
                          .Add(Clip("BigWinAnimEnd", 3).FadeOut());
}

// The golden rose's show over the reels: the rose, the stars that rise over it and the petals that fall as it goes.
void AddFindGolden(Node& scene, ThornChampionZ_QvGM& game) {
    constexpr float kOpen = 0.6f;
    Node& node = Hidden(AddNode(scene, "FindGoldenRose", kOffset, {360, 360}));
    SetSorting(node, SortingLayer::Default, kFeatureOrder + 2);
    game.findGolden = node;
    Image& rose = AddImage(node, "Rose", SymbolSprite(GoldenRose), {}, {300, 300});
    game.findGoldenRose = rose.GetNode()
                              .Add<Animator>()
                              .Add(Clip(kGoldenIdle, 1.6).Looping().Pulse(0.05f))
                              .Add(Clip(kGoldenOpen, kOpen).Pop())
                              .Add(Clip(kGoldenOpenOnce, kOpen).Pop())
                              .Then(kGoldenOpen, kGoldenIdle);
    game.findGoldenStar = AddNode(node, "Star")
                              .Add<Particles>(ParticleStyle{.sprite = "Star",
                                                            .burst = 24,
                                                            .duration = 0.8f,
                                                            .playsWhenShown = false,
                                                            .life = {0.8f, 1.4f},
                                                            .speed = {120, 320},
                                                            .size = {14, 30},
                                                            .endSize = 0.2f,
                                                            .spin = {-180, 180},
                                                            .color = look::kGoldLight,
                                                            .additive = true});
    game.findGoldenPetals = AddNode(node, "Petals")
                                .Add<Particles>(ParticleStyle{.sprite = "Petal",
                                                              .burst = 30,
                                                              .duration = 1,
                                                              .playsWhenShown = false,
                                                              .life = {1, 1.6f},
                                                              .speed = {80, 260},
                                                              .area = {240, 240},
                                                              .size = {18, 34},
                                                              .spin = {-120, 120},
                                                              .gravity = 260});
}

// The sparkles over a golden rose once it has opened.
void AddGoldenParticle(Node& scene, ThornChampionZ_QvGM& game) {
    Node& node = Hidden(AddNode(scene, "GoldenParticle", {}, {180, 180}));
    SetSorting(node, SortingLayer::Default, kFeatureOrder + 1);
    AddImage(node, "Sparkle", "FigureGlow", {}, {180, 180}).GetNode().color = look::kGoldLight;
    game.goldenParticle = node.Add<Animator>().Add(Clip("Sparkle", 1.2).Looping().Pulse(0.12f, 2).Blink(2, 0.5f));
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<ThornChampionZ_QvGM>(scene);
    const ReelLayout reels{.grid = kGrid, .size = kWindow, .plainSymbols = Scatter};
    // The rose pool holds the right-hand column; the free game's box stands on the left, over the buy button, which
    // shows under it until the start board has gone.
    BuildSlotScene(scene, game,
                   {.reels = reels,
                    .offset = kOffset,
                    .panel = {.turboLevels = kSpeedLevels},
                    .freeBox = Placement{kFreeBoxPlace, kFreeBoxScale}});
    game.reelFrame = scene.FindDescendant("ReelsWindow")->Child("Frame");
    // The free game's box counts the rounds left, and nothing else; the free game's backdrop comes and goes with it, at
    // once.
    game.freeGamePanel->showsWin = false;
    game.freeGamePanel->sceneryFade = 0;
    // The reels shake through a big win.
    game.bigWinShake = game.reels->GetNode()
                           .Add<Animator>()
                           .Add(Clip("New State", 1))
                           .Add(Clip("BigWinShake", 0.6).Shake(8, 6))
                           .Then("BigWinShake", "New State");
    game.indepMgr = AddBuyPanel(scene, game, kBuyPlace, 0);
    game.indepMgr->shortenFrom = 1000;  // the price is written in thousands from 1,000
    game.indepMgr->opensOverTheGame = true;
    // A confirm always asks for the round; one that the credit no longer covers goes out as an ordinary spin.
    game.indepMgr->shortPurchaseSpinsPlain = true;
    // A button that can't be pressed is drawn darker, its price aside: that is white or grey by the game's own rule.
    game.indepMgr->lockedTint = Gray(0.55f);
    game.indepPrice = game.indepMgr->button->GetNode().Child("BuyPrice").Get<Text>();
    game.indepPrice->style = look::kValue.Sized(27);
    game.boughtMark = AddBoughtMark(scene, kBuyPlace - Vec2(0, 90));
    game.roseLeftCtrl = AddRosePool(scene);
    AddJackpots(scene, game);
    AddJackpotCanvas(scene, game);
    AddMeter(scene, game);
    AddPreview(scene, game);
    AddBigWin(scene, game);
    AddGoldenParticle(scene, game);
    AddFindGolden(scene, game);
    // The records window of the line slots; the free games of a series still to come are left out.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    HideUnplayedFreeSpins(history);
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::thorn_champion
