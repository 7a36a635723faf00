#include "core/store/SysPlayerController.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "games/slots/Stonegaze/BetLevelHover.h"
#include "games/slots/Stonegaze/History.h"
#include "games/slots/Stonegaze/Manager.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/LampRow.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

namespace gh::stonegaze {
namespace {

constexpr Vec2 kWindow{900, 448};
constexpr double kJackpotShortFrom = 100'000'000;  // the jackpot bar writes in thousands from here
constexpr double kPanelBreath = 1.6;               // seconds of the buy panel's loop

// The buy button's art: "on" round and round while it can be pressed, and under the open panel; its track cleared and
// "off" once as it locks; "click" as it is pressed, with "on" again after it. The panel's dark backdrop comes "in" and
// then loops while the panel is open, goes "out" as it is cancelled and plays its "hit" as it is confirmed, when the
// confirm button plays "click" and then "on" again; the panel moves in ("PanelIn"), out ("PanelOut") and with the
// confirm ("PanelHit"). The panel's own art breathes while it stands ("loop", after "in"), shrinks as it is cancelled
// ("out") and swells and grows away as it is confirmed ("hit_2"), in place of the knock.
class Stonegaze_IndepBtnAnim : public Component {
public:
    explicit Stonegaze_IndepBtnAnim(BuyPanel& panel) : panel_(panel) {
        panel.GetNode().Add<BuyButtonArt>(panel.button->GetNode().Add<Skeleton>(), panel);
        Node& shade = panel.dialog.root->Child("Shade");
        indepBlack_ = shade.Add<Skeleton>();
        indepBlack_->Add(Clip("in", 0.3).FadeIn())
            .Add(Clip("loop", 1).Looping())
            .Add(Clip("out", 0.5).FadeOut())
            .Add(Clip("hit", 0.5).FadeOut());
        panelArt_ = panel.dialog.panel->Add<Skeleton>();
        panelArt_->Add(Clip("in", 0.3))
            .Add(Clip("loop", kPanelBreath).Looping().Breathe(0.025f, Ease::InOutSine))
            .Add(Clip("out", 0.5).Zoom(1, 0.9f, Ease::InQuad))
            .Add(Clip("hit_2", 0.5).During(0, 0.2).Pulse(0.1f).During(0.2, 0.5).Zoom(1, 1.12f));
        Node& confirm = panel.dialog.panel->Child("BuyConfirm").Child("Label");
        btnSkeleton_ = confirm.Add<Skeleton>();
        btnSkeleton_->Add(Clip("on", 1).Looping()).Add(Clip("click", 0.25).Squash(0.12f));
        // It moves the panel in, out, and with the confirm's hit.
        animInOut_ = panel.dialog.panel->Add<Animator>();
        animInOut_->Add(Clip("Rest", 1))
            .Add(Clip("PanelIn", 0.3).Slide({0, -60}, {0, 0}))
            .Add(Clip("PanelOut", 0.5).Slide({0, 0}, {0, -60}, Ease::InQuad))
            .Add(Clip("PanelHit", 0.5).Hop(14));
        panel.onOpen.Subscribe(*this, [this] {
            animInOut_->Play("PanelIn");
            panelArt_->SetAnimation(0, "in", false);
            panelArt_->AddAnimation(0, "loop", true);
            indepBlack_->SetAnimation(0, "in", false);
            indepBlack_->AddAnimation(0, "loop", true);
            btnSkeleton_->SetAnimation(0, "on", true);
        });
        panel.onCancel.Subscribe(*this, [this] {
            if (!panel_->dialog.root->ActiveSelf()) return;
            panelArt_->SetAnimation(0, "out", false);
            indepBlack_->SetAnimation(0, "out", false);
            animInOut_->Play("PanelOut");
        });
        panel.onConfirm.Subscribe(*this, [this] {
            // The panel's own hit stands in for the dialog's knock.
            Node& dialog = *panel_->dialog.panel;
            Tweens::Kill(dialog);
            dialog.scale = {1, 1, 1};
            panelArt_->SetAnimation(0, "hit_2", false);
            indepBlack_->SetAnimation(0, "hit", false);
            animInOut_->Play("PanelHit");
            btnSkeleton_->SetAnimation(0, "click", false);
            btnSkeleton_->AddAnimation(0, "on", true);
        });
    }

private:
    Ref<BuyPanel> panel_;
    Ref<Skeleton> panelArt_;
    Ref<Skeleton> indepBlack_;
    Ref<Skeleton> btnSkeleton_;
    Ref<Animator> animInOut_;
};

// The jackpot bar, each place of which lights up while a jackpot of its kind is shown.
void AddJackpots(Node& stage, Stonegaze_QvGM& game) {
    using enum look::Tone;
    std::vector<JackpotSpot> spots;
    const struct {
        const char* name;
        Stonegaze_Jackpot kind;
        look::Tone tone;
    } kinds[] = {{"Grand", Stonegaze_Jackpot::Grand, Red},
                 {"Major", Stonegaze_Jackpot::Major, Purple},
                 {"Minor", Stonegaze_Jackpot::Minor, Blue},
                 {"Mini", Stonegaze_Jackpot::Mini, Green}};
    for (const auto& kind : kinds) {
        spots.push_back({kind.name, Tr(fmt::format("sg.{}", kind.name)), kind.tone,
                         [&game, jackpot = kind.kind] { return game.JackpotPrize(jackpot); },
                         [](double prize) {
                             return UserInterfaceInfo().CreditConvertRatioForText_Symbol(prize, true, true,
                                                                                         kJackpotShortFrom);
                         }});
    }
    Node& bar = AddJackpotBar(stage, {0, kWindow.y / 2 + 52}, Axis::Horizontal, spots, {190, 52});
    for (const auto& kind : kinds) {
        const auto index = static_cast<std::size_t>(kind.kind) - static_cast<std::size_t>(Stonegaze_Jackpot::Mini);
        game.jpBoarder.at(index) = bar.Child(std::string(kind.name) + "Box")
                                       .Add<Animator>()
                                       .Add(Clip("Rest", 1))
                                       .Add(Clip("Hit", 0.6).Looping().Pulse(0.1f).Blink(1, 0.55f));
    }
}

// The bet level: its name and a lamp for each level up to it, and the level's highest extra payout while the bet is
// being set. It stands in the right-hand column beside the bet panel, at rest just above the reels' corner and clear of
// the jackpot bar, and opened it reaches down to just above the spin button, clear of the bet setting plane. It slides
// in from the screen's edge as the bet changes, slides out to it as a spin starts, and drifts in as a hint to a player
// who waits.
void AddLevelPanel(Node& stage, Stonegaze_QvGM& game) {
    Node& panel = AddNode(stage, "BetLevelPanel", {527, 278.6f});
    game.levelPanel = panel.Add<Animator>()
                          .Add(Clip("Rest", 1))
                          .Add(Clip("In", 0.45).Slide({90, 0}, {}, Ease::OutBack).FadeIn())
                          .Add(Clip("Out", 0.35).Slide({}, {90, 0}, Ease::InQuad).FadeOut())
                          .Add(Clip("SlowlyIn", 1.6).Slide({40, 0}, {}, Ease::InOutQuad).Fade(0.4f, 1));
    game.levelFrame = look::AddWell(panel, "BetLevelFrame", {0, 3.7f}, {257.3f, 75.4f}).GetNode();
    game.levelText = AddText(panel, "BetLevel", "", {0, 18}, {240, 34}, look::kLabel);
    game.levelLamps =
        LampRow::AddTo(panel, "BetLevelLamps", {0, -14},
                       {.count = kLevels, .off = "LevelLampOff", .on = "LevelLampOn", .size = {30, 30}, .pitch = 44});
    // The level's lamp is picked out while the bet is being set, and glows softly in the compact display; the others
    // stand still.
    for (int level = 0; level < kLevels; ++level) {
        game.levelMarks.at(level) = game.levelLamps->Socket(level)
                                        .Add<Animator>()
                                        .Add(Clip("Still", 1))
                                        .Add(Clip("On", 0.3).Zoom(1.1f, 1))
                                        .Add(Clip("Loop", 1.6).Looping().Pulse(0.05f))
                                        .Add(Clip("Select", 0.35).Pop())
                                        .Add(Clip("SelectLoop", 1.2).Looping().Pulse(0.14f))
                                        .Then("On", "Loop")
                                        .Then("Select", "SelectLoop");
    }
    game.levelNumber = AddText(panel, "BetLevelNumber", "1", {0, -14}, {34, 26}, look::kButtonText.Sized(16));
    game.levelPayout = Hidden(AddText(panel, "BetLevelPayout", "", {0, -58}, {240, 56}, look::kGoldValue.Sized(22)));
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<Stonegaze_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game,
        {.reels = {.grid = kGrid, .size = kWindow, .plainSymbols = Logo, .opensAsItSpins = true, .fillsHeight = true},
         .offset = {0, -40},
         .panel = {.turboLevels = kSpeedLevels}});
    AddJackpots(stage, game);
    // The ways count is the plain number, named beside it, on one line under the title: the floating button's place
    // lies below.
    constexpr float kWaysLine = 130;
    constexpr float kWaysSplit = 12;  // right of the column's middle: where the number ends and, a little on, its name
    game.wayNum = AddText(stage, "WaysCount", "243", {-kSideColumnX + kWaysSplit - 47, kWaysLine}, {94, 36},
                          look::kGoldValue.Aligned(Align::Right));
    // The counter settles as each spin starts and then glows on; it jumps as the ways count up.
    game.ways3 = game.wayNum->GetNode()
                     .Add<Animator>()
                     .Add(Clip("Reset", 0.2).Zoom(0.9f, 1))
                     .Add(Clip("On", 1.6).Looping().Pulse(0.04f))
                     .Add(Clip("Hit", 0.5).Pulse(0.12f))
                     .Then("Reset", "On");
    SetPhrase(AddText(stage, "WaysCaption", "", {-kSideColumnX + kWaysSplit + 41, kWaysLine - 5}, {70, 20},
                      look::kLabel.Sized(15).Aligned(Align::Left)),
              Tr("sg.ways"));
    AddLevelPanel(stage, game);
    game.indepMgr = AddBuyPanel(scene, game, {-kSideColumnX + 14, -170});
    game.indepMgr->formatPrice = false;
    game.indepMgr->shortenFrom = 10'000;
    game.indepMgr->lockedTint = Gray(0.5f, 0.5f);
    // The panel plays its way out for 0.5 s after a cancel or a confirm, and opens over the round's wins. After a
    // confirm the spin button stays dead until it has gone; the buy button under it keeps its lit look.
    game.indepMgr->closesOver = 0.5f;
    game.indepMgr->holdsSpinThroughClosing = true;
    game.indepMgr->litWhileLocked = [&panel = *game.indepMgr] { return panel.IsOpen(); };
    game.indepMgr->keepsWinShow = true;
    // The confirm asks nothing of the credit, and the spin half a second later goes out whatever it is: bought where
    // the credit still covers the price, as a plain spin where it no longer does.
    game.indepMgr->shortPurchaseSpinsPlain = true;
    // The confirm button's effect beats while the panel is open.
    game.indepMgr->dialog.panel->Child("BuyConfirm").Add<Animator>().Add(Clip("Hit", 0.6).Looping().Pulse(0.06f));
    game.indepMgr->GetNode().Add<Stonegaze_IndepBtnAnim>(*game.indepMgr);
    Particles& coins = AddCoinRain(scene);
    SetSorting(coins.GetNode(), SortingLayer::Default, kFeatureOrder);
    coins.style.playsWhenShown = false;
    coins.GetNode().SetActive(false);
    game.payCoin = coins;
    // Coins fall over the free games' end banner while it is up.
    Particles& endCoins = AddCoinRain(scene);
    endCoins.GetNode().name = "EndCoinRain";
    SetSorting(endCoins.GetNode(), SortingLayer::Default, kBannerOrder + 1);
    endCoins.style.playsWhenShown = false;
    endCoins.GetNode().SetActive(false);
    game.endCoin = endCoins;
    AddNode(scene, "BetLevelHover").Add<Stonegaze_BetLevelUI>();
    // The records window waits out a query's five seconds, holds back the round in play on every page, and keeps the
    // page size a page was drawn at; its wins stay gold. Opened for the first time during a round, it lists that round.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.goldWins = true;
    history.firstOpeningListsRoundInPlay = true;
    // The marks wait for the records that the last reply brought, drawn or not.
    history.formerListIsTheLastReply = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace gh::stonegaze
