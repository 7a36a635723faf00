#include "engine/motion/Animator.h"
#include "games/slots/SunnyShore/History.h"
#include "games/slots/SunnyShore/Manager.h"
#include "games/slots/SunnyShore/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"
#include "slot/panel/BetPanels.h"

namespace gh {
namespace sunny_shore {
namespace {

// The free-game step stores no win totals: those come with the seat only.
constexpr decode::FreeGameForm kFreeGameForm =
    decode::FreeGameForm{.multiplier = true, .roundsAdded = true}.WithBetCheck().WithIndepMode();

void DecodeRound(const GameData& round) {
    decode::Credit(round);
    decode::LogFreeGame(round);
    decode::FreeGame(round, kFreeGameForm);
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::Cells(round);
}

constexpr Vec2 kBuyPlace{-kSideColumnX, -90};

// A bought series has a shore of its own, from the confirmation of the purchase until the series is settled; a seat
// taken inside one keeps the usual shore.
class BoughtScenery : public Component {
public:
    explicit BoughtScenery(const SunnyShore_QvGM& game) : game_(game) {}

    void OnFrame() override {
        constexpr float kFadeTime = 0.8f;
        Node& node = GetNode();
        node.alpha = std::clamp(node.alpha + (game_.BoughtLook ? 1 : -1) * Time::Delta() / kFadeTime, 0.f, 1.f);
        node.Child(0).SetActive(node.alpha > 0);
    }

private:
    const SunnyShore_QvGM& game_;
};

// A band of sea that sweeps up over the screen, a second long at speed 1.
Animator& AddWave(Node& scene) {
    constexpr Vec2 kSize{2600, 980};
    constexpr float kTravel = 1400;
    // Over the reels and the features, under the banners.
    Node& wave = AddCanvas(scene, "Wave", SortingLayer::Default, kBannerOrder - 1);
    AddImage(wave, "WaveBand", "Wave", {}, kSize);
    Animator& animator =
        wave.Add<Animator>().Add(Clip("Wave", 1).Slide({0, -kTravel}, {0, kTravel}, Ease::InOutQuad), 1, "Speed");
    wave.SetActive(false);
    return animator;
}

// While a bought series runs its mark stands in the buy button's place, and the shine round the reels goes with it
// from the purchase's confirmation on.
class BoughtButton : public Component {
public:
    explicit BoughtButton(const SunnyShore_QvGM& game) : game_(game) {}

    void OnFrame() override {
        game_.IndepGameManager->button->GetNode().SetActive(!game_.IsBoughtSeries);
        game_.buyGameInFreeGameUI->SetActive(game_.IsBoughtSeries);
        game_.indepTransitional->SetActive(game_.BoughtLook);
    }

private:
    const SunnyShore_QvGM& game_;
};

// In the buy button's place and of its size: the series was bought.
Node& AddBoughtPlate(Node& scene, Vec2 at) {
    Image& plate = Hidden(AddImage(scene, "BoughtMark", "BoughtPlate", at, {160, 104}));
    SetSorting(plate, SortingLayer::UI, kBetBarOrder);
    look::AddLabel(plate, "Caption", Tr("sus.bought"), {0, 19}, {132, 40}, look::kButtonText.Sized(24));
    look::AddLabel(plate, "Series", Tr("sus.free_games"), {0, -23}, {132, 34}, look::kGoldValue.Sized(22));
    return plate.GetNode();
}

// Round the reels' window, over its frame and under the banners.
Node& AddTransitional(Node& window) {
    constexpr Vec2 kMargin{44, 44};
    Image& shine = Hidden(AddImage(window, "IndepTransitional", "Transitional", {}, window.size + kMargin));
    SetSorting(shine, kFeatureOrder - 1);
    shine.GetNode().Add<Animator>(Clip("Shine", 1.2).Looping().Blink(1, 0.35f));
    return shine.GetNode();
}

// Over the free games' box on the right: in the base game a card of the starfish that win them, then their name.
Node& AddFreeGameTitle(Node& scene) {
    constexpr Vec2 kCard{164, 236};
    constexpr float kRowPitch = 68;
    Node& title = AddNode(scene, "FreeGameTitle", {kSideColumnX, 60});
    Image& card = look::AddPanel(title, "StarfishPays", {}, kCard);
    for (int row = 0; row < 3; ++row) {
        const int starfish = kStarfishToStart + row;
        Node& line = AddNode(card, "StarfishPay", {0, kRowPitch * (1 - row)});
        AddImage(line, "Starfish", "Symbol9", {-48, 0}, {54, 54});
        AddText(line, "Count", fmt::format("×{}", starfish), {-2, 0}, {40, 36}, look::kLabel.Sized(24));
        AddText(line, "Games", std::to_string(FreeGamesFor(starfish)), {46, 0}, {64, 50}, look::kGoldValue.Sized(38));
    }
    AddImage(title, "FreeGameName", "FreeGameTitle", {0, kCard.y / 2 + 52}, {164, 0});
    return title;
}

std::vector<HelpPage> Help() {
    const auto pays = [] { return SunnyShore_WinCalculate(Room().MagnificationForm).Pays(); };
    return {PayTablePage(pays),
            FeaturesPage(
                {{{Beauty}, Tr("slot.wild"), Tr("sus.wild")},
                 {{Starfish}, Tr("slot.scatter"), Tr("sus.scatter", FreeGamesFor(3), FreeGamesFor(4), FreeGamesFor(5))},
                 {{Starfish, Beauty}, Tr("sus.buy"), Tr("sus.buy.text")}}),
            LinesPage(kGrid, kLines)};
}

}  // namespace

void BuildScene(Node& scene) {
    auto& game = AddGameManager<SunnyShore_QvGM>(scene);
    BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = R7}, .lines = kLines});
    AddLineMarks(*game.reels, kLines, [&game](int line) { return game.ShowsLineMark(line); });
    // The free games' box writes the spins left and the series' win; their multiplier shows only in what it pays.
    game.freeGamePanel->multiplierText = [](int) { return std::string(); };
    // Over the other backdrops, under the reels.
    Node& bought = AddNode(scene, "BoughtScenery");
    bought.SetSiblingIndex(game.reels->GetNode().Parent()->Parent()->SiblingIndex());
    Hidden(AddBackdrop(bought, "BuyBackdrop", "BuyBackdrop"));
    bought.alpha = 0;
    bought.Add<BoughtScenery>(game);
    game.Wave = AddWave(scene);
    game.horizontalTitle = AddFreeGameTitle(scene);
    game.IndepGameManager = AddBuyPanel(scene, game, kBuyPlace, std::nullopt);
    game.buyGameInFreeGameUI = AddBoughtPlate(scene, kBuyPlace);
    game.indepTransitional = AddTransitional(*game.reels->GetNode().Parent());
    bought.Add<BoughtButton>(game);
    game.IndepGameManager->formatPrice = false;
    // The price keeps its height and is squeezed to 80 % of its width at five characters, and to 65 % beyond.
    game.IndepGameManager->priceScale = [](std::size_t length) {
        return Vec2(length > 5 ? 0.65f : length == 5 ? 0.8f : 1, 1);
    };
    // The record of the round in play takes 70 of its row's 125 off the list, and the marks count the former list
    // as the pages turn: turning back from the first search's second page brings them. The detail shows the board
    // and its wins; the record's number and time stay on its row in the list.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.detailNamesNoRecord = true;
    // A reply that came while the window was closed counts as the former list too.
    history.formerListIsTheLastReply = true;
    GameHistory::AddTo(scene, std::move(history));
}

}  // namespace sunny_shore

GameDescriptor DescribeSunnyShore() {
    using namespace sunny_shore;
    return {.kinds = {GameKind::SunnyShore},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<SunnyShore_Song, SunnyShore_Sound>(),
            .help = Help()};
}

}  // namespace gh
