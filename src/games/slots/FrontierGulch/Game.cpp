#include "games/slots/FrontierGulch/History.h"
#include "games/slots/FrontierGulch/Manager.h"
#include "games/slots/FrontierGulch/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"
#include "slot/panel/BetPanels.h"

namespace gh {
namespace frontier_gulch {
namespace {

// The reels stand 192 apart.
constexpr Vec2 kReelWindow{5 * 192, 498};

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::BoughtAndFreeGame(round);
    Round().LeftWild_X = round.gameInfo->LeftWild_X;
    decode::Cells(round);
}

Node& AddBarrelPrizes(Node& scene, FrontierGulch_QvGM& game) {
    using enum look::Tone;
    constexpr look::Tone kTones[kBarrelSizes] = {Teal, Green, Blue, Purple, Red};
    std::vector<JackpotSpot> prizes;
    for (int size = kBarrelSizes - 1; size >= 0; --size) {
        prizes.push_back({fmt::format("BarrelPrize{}", size), Tr(fmt::format("fgr.barrel{}", size)), kTones[size],
                          [&game, size] { return game.BarrelPrize(size); }});
    }
    Node& panel = AddJackpotBar(scene, {kSideColumnX, 10}, Axis::Vertical, prizes, {156, 54});
    AddImage(panel, "Barrels", "Barrels", {0, 214});
    return panel;
}

// Two revolvers fly in and fire.
Node& AddBigWinIntro(Node& stage) {
    Node& intro = Hidden(AddNode(stage, "BigWinIntro"));
    AddTurningRays(intro, {}, 900).color = look::kGold.WithAlpha(0.7f);
    AddImage(intro, "Blast", "Burst", {}, {460, 460}).GetNode().Add<Animator>(Clip("Fire", 0.8).During(0.3, 0.6).Pop());
    for (const float side : {-1.f, 1.f}) {
        Node& gun = AddImage(intro, "Revolver", "Revolver", {side * 190, 0}).GetNode();
        gun.scale.x = side;
        gun.Add<Animator>(
            Clip("Draw", 1.2).During(0, 0.35).Slide({side * 500, 0}, {}).Spin(side).During(0.35, 1.2).Shake(9));
    }
    return intro;
}

Node& AddPurchaseSign(Node& stage) {
    Image& sign = Hidden(AddImage(stage, "PurchaseSign", "BannerPanel", {}, {620, 190}));
    look::AddLabel(sign, "Bought", Tr("fgr.bought"), {0, 30}, {560, 70}, look::kTitle.Sized(52));
    look::AddLabel(sign, "PressSpin", Tr("fgr.press_spin"), {0, -40}, {560, 50}, look::kValue);
    sign.GetNode().Add<Animator>(Clip("Wood", 1.1).During(0, 0.4).Slide({0, 500}, {}).During(0.4, 1.1).Sway(4, 2));
    return sign.GetNode();
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<FrontierGulch_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game, {.reels = {.grid = kGrid, .size = kReelWindow, .plainSymbols = Wildx1}, .lines = kLines});
    // The two backgrounds lie over the scenery and under everything else, the first in front.
    const int overScenery = scene.FindChild("Backdrop")->SiblingIndex() + 1;
    game.BG01 = AddBackdrop(scene, "BG01", "Backdrop");
    game.BG02 = AddBackdrop(scene, "BG02", "Backdrop");
    game.BG02->GetNode().alpha = 0;
    game.BG01->GetNode().SetSiblingIndex(overScenery);
    game.BG02->GetNode().SetSiblingIndex(overScenery + 1);
    // The feature's iron frame lies on the wooden one, as large.
    const Node& wood = game.reels->GetNode().Parent()->Child("Frame");
    Node& iron = Hidden(AddImage(*game.reels->GetNode().Parent(), "IronReel", "IronReel", {}, wood.size)).GetNode();
    iron.SetSiblingIndex(wood.SiblingIndex() + 1);
    game.IronReel = iron;
    game.BoomMoneyPanel = AddBarrelPrizes(scene, game);
    game.BigWinSpine = AddBigWinIntro(stage);
    game.Wood = AddPurchaseSign(stage);
    game.buyFreeSpin = BuyPanel::AddTo(scene, game, {-kSideColumnX, -60});
    game.buyFreeSpin->price = &FrontierGulch_QvGM::BuyPrice;
    game.buyFreeSpin->inRange = &FrontierGulch_QvGM::BuyPriceInRange;
    game.buyFreeSpin->formatPrice = false;
    game.buyFreeSpin->priceScale = [panel = game.buyFreeSpin](std::size_t) { return BuyPriceScale(panel->Price()); };
    // From the confirmation to the end of the bought game the button wears the bought game's face, with no price, and
    // is not dimmed: it simply takes no taps.
    const auto bought = [&game] { return game.IsBuySpin() || Round().IndepGameMode == 1; };
    game.buyFreeSpin->face = [bought]() -> std::optional<std::string> {
        return bought() ? std::optional<std::string>("BuyButtonBought") : std::nullopt;
    };
    game.buyFreeSpin->caption = [bought]() -> std::optional<std::string> {
        return bought() ? std::optional<std::string>("") : std::nullopt;
    };
    game.buyFreeSpin->litWhileLocked = bought;
    game.TotalWinText =
        AddText(scene, "TotalWinText", "", {-kSideColumnX, -150}, {240, 48}, look::kGoldValue.Sized(30));
    SetSorting(game.TotalWinText, SortingLayer::UI, kBetBarOrder).overrideSorting = false;
    game.TotalWinText->SetActive(false);
    // The coins stand in the middle reel's place, over the game, with the count-down under them.
    game.coins = PickBoard::AddTo(
        scene,
        {.sprites = {"CoinDrop", "CoinDrop", "CoinDrop"}, .columns = 1, .itemSize = {136, 136}, .overTheGame = true});
    game.coins->title->GetNode().SetActive(false);
    game.coins->note->GetNode().position = {0, -244};
    // CorsairHoard's records window; its wins in gold. The period and the page size stay as chosen through a closing;
    // the marks wait for the last reply that came, drawn or not; and the window first opened during a round lists that
    // round's record.
    HistoryDescriptor records = LineSlotRecords(ReadRecord);
    records.goldWins = true;
    records.filtersResetOnOpen = false;
    records.formerListIsTheLastReply = true;
    records.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(records));
}

std::vector<HelpPage> Help() {
    return {PayTablePage(kPays, Tr("slot.help.line_and_scatter_pays")),
            FeaturesPage({{{Wildx1, Wildx2, Wildx4, Wildx8}, Tr("slot.wild"), Tr("fgr.help.wild")},
                          {{BarrelMini, BarrelSmall, BarrelMedium, BarrelLarge, BarrelUltra},
                           Tr("fgr.barrels"),
                           Tr("fgr.help.barrel")},
                          {{Scatter}, Tr("slot.scatter"), Tr("fgr.help.scatter")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace frontier_gulch

GameDescriptor DescribeFrontierGulch() {
    using namespace frontier_gulch;
    return {.kinds = {GameKind::FrontierGulch},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<FrontierGulch_Song, FrontierGulch_Sound>(),
            .help = Help()};
}

}  // namespace gh
