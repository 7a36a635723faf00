#include "games/slots/SunnyShore/History.h"
#include "games/slots/SunnyShore/Manager.h"
#include "games/slots/SunnyShore/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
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
        const bool bought =
            game_.IsBuySpin() || game_.purchase > 0 || (Round().IndepGameMode == 1 && game_.freeGame.bonusTime);
        Node& node = GetNode();
        node.alpha = std::clamp(node.alpha + (bought ? 1 : -1) * Time::Delta() / kFadeTime, 0.f, 1.f);
        node.Child(0).SetActive(node.alpha > 0);
    }

private:
    const SunnyShore_QvGM& game_;
};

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
    AddLineMarks(*game.reels, kLines);
    // Over the other backdrops, under the reels.
    Node& bought = AddNode(scene, "BoughtScenery");
    bought.SetSiblingIndex(game.reels->GetNode().Parent()->Parent()->SiblingIndex());
    Hidden(AddBackdrop(bought, "BuyBackdrop", "BuyBackdrop"));
    bought.alpha = 0;
    bought.Add<BoughtScenery>(game);
    game.IndepGameManager = AddBuyPanel(scene, game, kBuyPlace);
    game.IndepGameManager->formatPrice = false;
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
