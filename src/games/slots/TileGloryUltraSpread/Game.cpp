#include "core/BetFormulas.h"
#include "engine/Engine.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "games/slots/TileCascade/Scene.h"
#include "games/slots/TileGloryUltraSpread/Manager.h"
#include "games/slots/TileGloryUltraSpread/Rules.h"
#include "games/slots/TileGloryUltraSpread/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/BuyPanel.h"
#include "slot/kit/InformationPage.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace tile_glory {
namespace {

constexpr Vec2 kWindow{820, 470};
// The free game's panels stand 100 below the middle of the screen lying down, and in the middle upright.
constexpr Vec2 kPanelLying{0, -100};
constexpr Vec2 kPanelUpright{0, 0};

// Bubbles rise now and then over the backdrop: beside the reels lying down, below them upright. Each rise begins 0.5
// to 2.5 s, in hundredths, after the last one has gone.
class TileGloryUltraSpread_BubbleAnimationController : public Component {
public:
    std::vector<Ref<Particles>> lying, upright;
    bool IsPlay = false;
    float TimeCount = 0;
    float Target_Second = 1;

    void OnStart() override { Bubble_Idle(); }

    void OnFrame() override {
        if (IsPlay) {
            TimeCount = 0;
            if (std::ranges::all_of(lying, Gone) && std::ranges::all_of(upright, Gone)) {
                Bubble_Idle();
            }
            return;
        }
        TimeCount += Time::Delta();
        if (TimeCount > Target_Second) {
            Bubble_Play();
            TimeCount = 0;
        }
    }

    void Bubble_Play() {
        IsPlay = true;
        for (const Ref<Particles>& set : Screen::IsPortrait() ? upright : lying) {
            set->Play();
        }
    }

    void Bubble_Idle() {
        constexpr int kShortest = 50;
        constexpr int kLongest = 250;
        constexpr float kHundredths = 100;
        IsPlay = false;
        Target_Second = static_cast<float>(Random::Range(kShortest, kLongest + 1)) / kHundredths;
    }

private:
    static bool Gone(const Ref<Particles>& set) { return set->IsStopped(); }
};

void AddBubbles(Node& scene) {
    const ParticleStyle style{.sprite = "Bubble",
                              .rate = 4,
                              .burst = 3,
                              .duration = 0.8f,
                              .playsWhenShown = false,
                              .life = {1.8f, 2.8f},
                              .speed = {45, 95},
                              .direction = {80, 100},
                              .area = {150, 20},
                              .size = {24, 56},
                              .endSize = 1.3f,
                              .color = kWhite,
                              .fadeOut = 0.6f};
    Node& bubbles = AddNode(scene, "Bubbles");
    bubbles.SetSiblingIndex(scene.FindChild("Stage")->SiblingIndex());
    auto& controller = bubbles.Add<TileGloryUltraSpread_BubbleAnimationController>();
    Node& lying = AddNode(bubbles, "Bubble_H");
    Node& upright = AddNode(bubbles, "Bubble_V");
    for (const float side : {-1.f, 1.f}) {
        controller.lying.push_back(AddNode(lying, "Rise", {side * 600, -210}).Add<Particles>(style));
        controller.upright.push_back(AddNode(upright, "Rise", {side * 250, -420}).Add<Particles>(style));
    }
    WatchOrientation(bubbles, [&lying, &upright](bool portrait) {
        lying.SetActive(!portrait);
        upright.SetActive(portrait);
    });
}

// The multiplier comes with every spin; outside a free game the counts are cleared, and the wins and the bought
// game's mode stay.
void DecodeRound(const GameData& round) {
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.FreeGameMultiplier = round.gameInfo->FreeGameMultiplier;
    if (round.gameInfo->FreeGameAction == 1) {
        decode::InFreeGame(round, {.roundsAdded = true, .wins = true});
    } else {
        store.FreeGameAction = false;
        store.FreeGameRound = store.FreeGameMultiplier = store.FreeGameRoundAdd = store.FreeGameRoundTotal = 0;
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
}

void AddSuperScatterPanel(Node& scene, TileGloryUltraSpread_QvGM& game) {
    Node& canvas = Hidden(AddCanvas(scene, "SuperScatterPanel", SortingLayer::Default, kBannerOrder));
    AddShade(canvas, "SuperScatterShade", kBlack.WithAlpha(0.55f));
    Node& card = AddImage(canvas, "Card", "BannerPanel", kPanelLying, {620, 340}).GetNode();
    PlaceByOrientation(card, {kPanelLying}, {kPanelUpright});
    AddImage(card, "Figure", "Symbol21", {0, 150}, {150, 150});
    look::AddLabel(card, "Title", Tr("glory.super_scatter"), {0, 40}, {560, 60}, look::kTitle.Sized(44));
    game.superScatterOdds = AddText(card, "SuperScatter_Odds", "", {0, -20}, {200, 56}, look::kTitle.Sized(40));
    Text& win = AddText(card, "SuperScatter_Win", "", {0, -100}, {520, 90}, look::kGoldValue.Sized(72));
    game.superScatterWin = NumberLabel::AddTo(win);
    game.superScatterSkip = AddButton(canvas, "SuperScatterSkip", "");
    game.superScatterSkip->GetNode().Stretch();
    game.superScatterSkip->onClick.Subscribe(game, &TileGloryUltraSpread_QvGM::SupperScatter_Skip);
    game.superScatterPanel = canvas;
}

// The information's own pages stand at 1 upright and 0.55 lying down, the brand's adverts at 1.2 and 0.8; the pages'
// headings show only lying down. Upright an own page draws its content at nine tenths, within the screen's width. The
// pages are built anew at each showing.
class InformationPageScales : public Component {
public:
    static constexpr float kOwnUpright = 1, kOwnLying = 0.55f;
    static constexpr float kAdvertUpright = 1.2f, kAdvertLying = 0.8f;
    static constexpr float kUprightContent = 0.9f;

    InformationPageScales(InformationPanelCtrl& panel, std::vector<std::string> own)
        : panel_(panel), own_(std::move(own)) {}

    void OnEnable() override { OnLateFrame(); }
    void OnLateFrame() override {
        const bool portrait = Screen::IsPortrait();
        for (const Ref<Node>& page : panel_->items) {
            const bool own = std::ranges::find(own_, page->name) != own_.end();
            page->SetScale(own ? (portrait ? kOwnUpright : kOwnLying) : (portrait ? kAdvertUpright : kAdvertLying));
            if (Node* content = page->FindChild("Content")) content->SetScale(portrait ? kUprightContent : 1);
            if (Node* heading = page->FindChild("Content/Heading")) heading->SetActive(!portrait);
        }
    }

private:
    Ref<InformationPanelCtrl> panel_;
    std::vector<std::string> own_;
};

// A page whose content lies on a node of its own, which the scales above size.
Template WithContent(Template page) {
    return {page.name, [build = std::move(page.build)](Node& whole) {
                Node& content = AddNode(whole, "Content", {}, whole.size);
                build(content);
            }};
}

// Upright the panel's backdrop is 768 x 1820 and lying down 1820 x 768, taller or wider than the screen, which shows
// its middle. Upright the logo stands 750 above the middle at 3.5 times its size, its middle beyond the upper edge of a
// screen 1366 high, and the enter button 600 below the middle, under the skip switch; the window onto the pages
// reaches 250 further up and down, so that the adverts at 1.2 are seen whole. Lying down there is no logo, the button
// stands 32 above the screen's lower edge, and the window is as the pages are high.
void LayOutInformation(InformationPanelCtrl& panel, bool portrait) {
    constexpr Vec2 kMiddle{0.5f, 0.5f}, kBottom{0.5f, 0};
    constexpr Vec2 kLogoAt{0, 750};
    constexpr float kLogoScale = 3.5f;
    constexpr Vec2 kLogoBox{216, 84};  // within the screen's width at that scale
    constexpr Vec2 kUprightEnter{0, -600}, kLyingEnter{0, 32};
    constexpr Vec2 kUprightSwitch{0, -490};
    constexpr float kWindowReach = 250;
    Node& logo = panel.titleImage->GetNode();
    logo.SetActive(portrait);
    logo.anchors = Anchors::At(kMiddle);
    logo.pivot = kMiddle;
    logo.size = kLogoBox;
    logo.position = kLogoAt;
    logo.SetScale(kLogoScale);
    Node& enter = panel.btn_enter->GetNode();
    enter.anchors = Anchors::At(portrait ? kMiddle : kBottom);
    enter.pivot = portrait ? kMiddle : kBottom;
    enter.position = portrait ? kUprightEnter : kLyingEnter;
    if (portrait) {
        panel.toggle_DSNT->GetNode().position = kUprightSwitch;
    }
    // The pages take their own scales.
    Node& window = panel.GetNode();
    window.SetScale(1);
    window.size = {InformationPanelCtrl::kPageWidth,
                   InformationPanelCtrl::kPageSize.y + (portrait ? 2 * kWindowReach : 0)};
}

InformationPanelCtrl& AddInformation(Node& scene) {
    const tile_cascade::Edition& edition = GloryEdition();
    std::vector<Template> pages{
        WithContent(InformationPage("CascadePage", {"Symbol17", "Symbol10"}, Tr("tile.cascade"),
                                    Tr("tile.wild_text", edition.wild, edition.scatter))),
        WithContent(InformationPage("SuperScatterPage", {"Symbol20", "Symbol21", "Symbol20"}, edition.superScatter,
                                    Tr("tile.super_text", edition.superScatter))),
        WithContent(InformationPage("GoldReelPage", {"Symbol14", "Symbol16", "Symbol19"}, Tr("glory.gold_reel"),
                                    Tr("glory.gold_reel_text")))};
    std::vector<std::string> own;
    for (const Template& page : pages) own.push_back(page.name);
    InformationPanelCtrl& panel = AddInformationPanel(scene, "WideLogo", std::move(pages));
    panel.GetNode().Add<InformationPageScales>(panel, std::move(own));
    // Upright the logo stands over the pages, which go without their headings; lying down the headings stand alone.
    WatchOrientation(panel, [&panel](bool portrait) {
        panel.HVS(portrait ? Orientation::Vertical : Orientation::Horizontal);
        panel.basePanel->SetSprite(portrait ? "InformationBackdrop_V" : "InformationBackdrop");
        LayOutInformation(panel, portrait);
    });
    panel.canvasObj->SetActive(!InformationPanelCtrl::IsSkipped());
    return panel;
}

// The logo falls in over the tiles, flares, and is gone.
Routine PlayOpening(DailyOpening& opening) {
    constexpr float kIn = 0.4f;
    constexpr float kHold = 2.2f;
    constexpr float kOut = 0.5f;
    Node& film = AddNode(opening.screen, "Film").Stretch();
    AddShade(film, "Black_BG", kBlack.WithAlpha(0.85f));
    // Upright the tiles close up and shrink, to stand within the screen's width.
    constexpr float kLyingGap = 170;
    constexpr float kUprightGap = 140;
    constexpr float kUprightScale = 0.85f;
    for (int index = 0; index < 5; ++index) {
        const float column = static_cast<float>(index - 2);
        Node& tile =
            AddImage(film, "Tile", fmt::format("Symbol{}", 11 + 2 * index), {column * kLyingGap, -120}, {126, 150})
                .GetNode();
        PlaceByOrientation(tile, {{column * kLyingGap, -120}}, {{column * kUprightGap, -120}, kUprightScale});
        tile.alpha = 0;
        Tweens::Fade(tile, 1, kIn + index * 0.1f);
    }
    Node& logo = AddImage(film, "OpeningLogo", "WideLogo", {0, 120}).GetNode();
    logo.SetScale(4);
    logo.alpha = 0;
    Tweens::Fade(logo, 1, kIn);
    Tweens::Scale(logo, 1.f, kIn).SetEase(Ease::OutBack);
    // The switch goes at nine tenths of the whole, as the film fades.
    constexpr float kWhole = kIn + kHold + kOut;
    constexpr float kSwitchGoes = 0.9f * kWhole;
    co_await Seconds(kIn + kHold);
    Tweens::Fade(film, 0, kOut);
    co_await Seconds(kSwitchGoes - (kIn + kHold));
    opening.toggle->SetActive(false);
    co_await Seconds(kWhole - kSwitchGoes);
}

// A dragon at each upper corner of the frame, facing in. Upright the frame reaches the screen's sides, so the dragons
// stand a little smaller on its top edge, between the corners and the ladder.
void AddDragons(Node& stage, TileGloryUltraSpread_QvGM& game) {
    constexpr Vec2 kSize{120, 120};
    constexpr float kY = kWindow.y / 2 + 8;
    constexpr float kCornerX = kWindow.x / 2 - 10;
    constexpr float kUprightX = kWindow.x / 2 - 45;
    constexpr float kUprightScale = 0.9f;
    constexpr double kStay = 2.4;  // seconds of a stir at its own pace
    constexpr double kWin = 0.3;   // of a rear
    constexpr float kSway = 4;     // degrees
    constexpr float kRear = 0.25f;
    for (int side = 0; side < 2; ++side) {
        const float direction = side == 0 ? -1 : 1;
        Node& dragon =
            AddImage(stage, "Dragon", side == 0 ? "RedDragonLeft" : "RedDragonRight", {direction * kCornerX, kY}, kSize)
                .GetNode();
        PlaceByOrientation(dragon, {.at = {direction * kCornerX, kY}},
                           {.at = {direction * kUprightX, kY}, .scale = kUprightScale});
        SetSorting(dragon, kFeatureOrder - 1);
        dragon.Add<Animator>(Clip("STAY", kStay).Looping().Sway(kSway * direction)).Add(Clip("WIN", kWin).Pulse(kRear));
        game.dragons[side] = dragon;
    }
}

// Under the ladder's rungs, through the free game.
void AddFreeLadderBar(TileGloryUltraSpread_QvGM& game) {
    Node& ladder = game.ladder->GetNode();
    Image& bar = Hidden(AddImage(*ladder.Parent(), "FreeLadderBar", "FreeLadderBar", ladder.position.XY()));
    SetSorting(bar, kFeatureOrder - 2);
    game.freeLadderBar = bar.GetNode();
}

// Along the ladder, over its rungs.
void AddFreeLadderLine(TileGloryUltraSpread_QvGM& game) {
    Node& ladder = game.ladder->GetNode();
    Image& line = Hidden(AddImage(*ladder.Parent(), "FreeLadderLine", "FreeLadderLine", ladder.position.XY()));
    line.additive = true;
    SetSorting(line, kFeatureOrder);
    game.freeLadderLine = line.GetNode();
}

// Over the middle reel, over its glow.
void AddGoldDragon(Node& stage, TileGloryUltraSpread_QvGM& game) {
    constexpr Vec2 kSize{240, 240};
    const Node& glow = *game.goldGlow;
    Image& dragon = Hidden(AddImage(stage, "GoldDragon_Effect", "GoldDragon", glow.position.XY(), kSize));
    SetSorting(dragon, kFeatureOrder);
    game.goldDragon = dragon.GetNode();
}

// The free spins' box counts the spins left, and says so on the last one; it shows no win.
void DressFreeGamePanel(FreeGamePanel& panel) {
    panel.showsWin = false;
    panel.lastSpin = Tr("glory.last_spin");
}

// The buy button is lit while the bet lies in the room's range and the credit shown covers the price, and grey 0.5
// otherwise. It keeps that colour while it can't be pressed: through a spin, under its open question and through the
// purchase's show.
void KeepBuyButtonLitByItsPrice(BuyPanel& panel) {
    panel.coveredByShownCredit = true;
    // The question's confirm button goes grey and dead by the same rule, also through the purchase's show.
    panel.confirmLocksWhenShort = true;
    panel.confirmGreysThroughPurchase = true;
    panel.litWhileLocked = [&panel] {
        return panel.BetInRange() && CorrectionPrecision(MainUser().ArtCredit()) >= CorrectionPrecision(panel.Price());
    };
}

// The step's win stands 249.5 below the middle of the screen at 0.7 of its size lying down, and 472 above the
// screen's lower edge at 0.9 upright.
void PlaceStepScore(Node& scene, TileGloryUltraSpread_QvGM& game) {
    constexpr Placement kLying{{1.2f, -249.5f}, 0.7f};
    constexpr float kFromBottom = 472;
    constexpr float kUprightScale = 0.9f;
    Node& score = game.stepScore->GetNode();
    score.SetParent(scene);
    PlaceByOrientation(score, kLying, {{0, kFromBottom - kPortraitSize.y / 2}, kUprightScale});
}

// Upright, the logo stands only on a screen at least 1.8 times as tall as it is wide, as the screen was when the game
// opened.
void HideUprightLogoOnShortScreens(Node& scene) {
    constexpr float kTallEnough = 1.8f;
    Node* logo = scene.FindChild("Logo");
    if (logo == nullptr) return;
    const Vec2 window = Screen::WindowSize();
    const float aspect = std::max(window.x, window.y) / std::max(std::min(window.x, window.y), 1.f);
    if (aspect >= kTallEnough) return;
    WatchOrientation(scene, [logo = Ref<Node>(*logo)](bool portrait) { logo->SetActive(!portrait); });
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<TileGloryUltraSpread_QvGM>(scene);
    Node& stage = tile_cascade::BuildTileScene(
        scene, game, {.window = kWindow, .offset = {0, -20}, .extraBet = true, .freeBoxAtBuy = true});
    DressFreeGamePanel(*game.freeGamePanel);
    KeepBuyButtonLitByItsPrice(*game.buyPanel);
    game.banner->lyingAt = kPanelLying;
    game.banner->uprightAt = kPanelUpright;
    AddDragons(stage, game);
    AddFreeLadderBar(game);
    AddFreeLadderLine(game);
    AddGoldDragon(stage, game);
    if (const Node* frame = stage.FindChild("ReelsWindow/Frame")) game.reelFrame = frame->Find<Image>();
    AddBubbles(scene);
    AddSuperScatterPanel(scene, game);
    game.information = AddInformation(scene);
    const OpeningKeys keys{.skip = "TGUSOpeningAnimSwitch", .player = "TGUSPlayerID", .date = "TGUS_LastResetDate"};
    game.opening = DailyOpening::AddTo(scene, keys, PlayOpening, game.information->canvasObj);
    // The switch hangs by its edge nearest the screen's: its lower edge stands 100 above the screen's lower edge lying
    // down, and its upper edge 100 below the screen's upper edge upright.
    constexpr float kFromEdge = 100;
    const float half = game.opening->toggle->GetNode().size.y / 2;
    const float lying = kLandscapeSize.y / 2;
    const float upright = kPortraitSize.y / 2;
    game.opening->togglePlaces = {
        .lying = {0, kFromEdge + half - lying}, .upright = {0, upright - kFromEdge - half}, .uprightScale = 1};
    PlaceStepScore(scene, game);
    // The step's win counts up through figures that a float holds, and ends on the win itself.
    game.stepScore->singlePrecision = true;
    // The purchase's question stands 145 above the middle of the screen upright.
    constexpr Placement kBuyLying{{0, 0}};
    constexpr Placement kBuyUpright{{0, 145}};
    if (Node* question = scene.FindChild("BuyPanel/BuyDialog/Panel")) {
        PlaceByOrientation(*question, kBuyLying, kBuyUpright);
    }
    HideUprightLogoOnShortScreens(scene);
}

}  // namespace
}  // namespace tile_glory

GameDescriptor DescribeTileGloryUltraSpread() {
    using namespace tile_glory;
    // The help's page number stands 290 below the middle of its window.
    constexpr Vec2 kHelpPageNumberAt{0, -290};
    return {.kinds = {GameKind::TileGloryUltraSpread},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<TileGloryUltraSpread_Song, TileGloryUltraSpread_Sound>(),
            .help = tile_cascade::Help(GloryEdition()),
            .helpPageNumberFromMiddle = kHelpPageNumberAt};
}

}  // namespace gh
