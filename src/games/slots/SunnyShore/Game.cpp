#include "base/Strings.h"
#include "engine/motion/Animator.h"
#include "games/slots/SunnyShore/History.h"
#include "games/slots/SunnyShore/Manager.h"
#include "games/slots/SunnyShore/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotLayers.h"
#include "slot/kit/SlotScene.h"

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

// A bought series has a shore of its own, from the confirmation of the purchase until the series is settled.
class BoughtScenery : public Component {
public:
    explicit BoughtScenery(const SunnyShore_QvGM& game) : game_(game) {}

    void OnFrame() override {
        constexpr float kFadeTime = 0.8f;
        Node& node = GetNode();
        node.alpha = std::clamp(node.alpha + (game_.IsBoughtSeries ? 1 : -1) * Time::Delta() / kFadeTime, 0.f, 1.f);
        node.Child(0).SetActive(node.alpha > 0);
    }

private:
    const SunnyShore_QvGM& game_;
};

// The price on the buy button keeps its height and is squeezed to 80 % of its width at five characters, and to 65 %
// beyond.
class SqueezedPrice : public Component {
public:
    explicit SqueezedPrice(Text& price) : price_(price), width_(price.GetNode().size.x) {}

    void OnFrame() override {
        const std::size_t length = DecodeUtf8(price_->GetText()).size();
        const float squeeze = length > 5 ? 0.65f : length == 5 ? 0.8f : 1;
        Node& node = price_->GetNode();
        node.scale.x = squeeze;
        node.size.x = width_ / squeeze;
    }

private:
    Ref<Text> price_;
    float width_;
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
    // Over the other backdrops, under the reels.
    Node& bought = AddNode(scene, "BoughtScenery");
    bought.SetSiblingIndex(game.reels->GetNode().Parent()->Parent()->SiblingIndex());
    Hidden(AddBackdrop(bought, "BuyBackdrop", "BuyBackdrop"));
    bought.alpha = 0;
    bought.Add<BoughtScenery>(game);
    game.Wave = AddWave(scene);
    game.IndepGameManager = AddBuyPanel(scene, game, kBuyPlace, std::nullopt);
    game.IndepGameManager->formatPrice = false;
    Text& price = game.IndepGameManager->button->GetNode().Child("BuyPrice").Get<Text>();
    price.GetNode().Add<SqueezedPrice>(price);
    GameHistory::AddTo(scene, {.read = ReadRecord});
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
