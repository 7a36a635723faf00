#include "games/slots/Sirocco/History.h"
#include "games/slots/Sirocco/Manager.h"
#include "games/slots/Sirocco/Scenery.h"
#include "games/slots/Sirocco/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace sirocco {
namespace {

// The free-game flag and counts; outside a free game IgnoreBetCheck stays as the game left it.
constexpr decode::FreeGameForm kFreeGameForm{.multiplier = true, .roundsAdded = true};

// The game waits on the game mode, so the board goes first and a respin round's second board last.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    decode::Credit(round);
    if (info.FreeGameAction == 1) {
        decode::InFreeGame(round, kFreeGameForm);
        Round().IgnoreBetCheck = true;
        decode::LogFreeGame(round);
    } else {
        decode::OutOfFreeGame(kFreeGameForm);
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    decode::SentCells(round);
    Round().LeftRollActor = info.GameMode;
    if (info.GameMode == static_cast<int>(Mode::Respin)) {
        CellMap landed;
        for (int cell = 0; cell < std::ssize(info.SlotIcon); ++cell) {
            landed[cell] = info.WildMultiplier.at(cell);
        }
        Round().SlotInfo_Frist = std::move(landed);
    }
}

constexpr Vec2 kBuyPlace{-kSideColumnX, -90};
// Upright the side column is beyond the screen: the button stands above the reels' left end, clear of the logo.
constexpr Vec2 kBuyPlaceUpright{-270, 250};
constexpr float kLampPitch = 50;
constexpr float kLampScale = 44 / CollectLampPool::kLampSize;

void BuildScene(Node& scene) {
    auto& game = AddGameManager<Sirocco_QvGM>(scene);
    Node& stage = BuildSlotScene(scene, game, {.reels = {.grid = kGrid, .plainSymbols = Spade}, .lines = kLines});
    AddLineMarks(*game.reels, kLines);
    if (Node* sky = scene.FindChild("Backdrop")) {
        constexpr float kCloudHeight = 230;
        CloudMove::AddTo(*sky, kCloudHeight);
    }
    game.LampSpritePool = LampSpritePool::AddTo(*game.reels);
    game.CollectLampPool = CollectLampPool::AddTo(stage, {0, 286}, kMaxLampCount, kLampPitch, kLampScale);
    if (const Node* frame = stage.FindChild("ReelsWindow/Frame")) {
        game.freeGameInterface = frame->Find<Image>();
    }
    if (const Node* logo = scene.FindChild("Logo")) {
        constexpr int kLogoFramesPerSecond = 4;
        game.logo = logo->Find<Image>();
        game.logoAnimation =
            LogoAnimation::AddTo(*game.logo, {"Logo", "Logo2", "Logo3", "Logo2"}, kLogoFramesPerSecond);
    }
    game.openingArt = Hidden(AddImage(stage, "FreeGameOpening", "Opening", {}, {560, 400})).GetNode();
    game.UIBuyFreeSpin = AddBuyPanel(scene, game, kBuyPlace, std::nullopt);
    PlaceByOrientation(*game.UIBuyFreeSpin->button, {kBuyPlace}, {kBuyPlaceUpright});
    game.UIBuyFreeSpin->formatPrice = false;
    // The longer the price, the narrower it is drawn on the button; always a little flatter.
    game.UIBuyFreeSpin->priceScale = [](std::size_t length) {
        const float width = length > 10 ? 0.32f : length >= 9 ? 0.4f : length >= 7 ? 0.45f : length >= 5 ? 0.55f : 0.7f;
        return Vec2(width, 0.7f);
    };
    GameHistory::AddTo(scene, Records());
}

// Four pages: the pays, the wilds and lamps, the free game and its purchase, the lines.
std::vector<HelpPage> Help() {
    return {PayTablePage(kPays),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("sir.help.wild")},
                          {{LampWild}, Tr("sir.lamp_wild"), Tr("sir.help.lamp_wild")},
                          {{Lamp}, Tr("sir.lamp"), Tr("sir.help.lamp")}}),
            FeaturesPage({{{RingScatter}, Tr("slot.scatter"), Tr("sir.help.scatter", kLampsWon)},
                          {{RingScatter, LampWild}, Tr("sir.buy"), Tr("sir.help.buy", kLampsBought)}},
                         Tr("sir.free_game")),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace sirocco

GameDescriptor DescribeSirocco() {
    using namespace sirocco;
    return {.kinds = {GameKind::Sirrocco},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<Sirocco_Song, Sirocco_Sound>(),
            .help = Help()};
}

}  // namespace gh
