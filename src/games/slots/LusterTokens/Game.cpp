#include "base/Log.h"
#include "games/slots/LusterTokens/History.h"
#include "games/slots/LusterTokens/Manager.h"
#include "games/slots/LusterTokens/Sounds.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/kit/HelpPages.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace luster_tokens {
namespace {

constexpr int kFreeGame = 1;
constexpr int kChipGame = 2;
constexpr float kOuterReelX = 384.5f;

int EntryOf(const std::vector<int>& list, int index) {
    return index < std::ssize(list) ? list[index] : 0;
}

// The chip game's counts come in LeftWild_X; the board as it landed in WildMultiplier, the final board last.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    decode::LogFreeGame(round);
    if (info.FreeGameAction == kFreeGame || info.FreeGameAction == kChipGame) {
        store.FreeGameAction = info.FreeGameAction == kFreeGame;
        store.FreeGameMultiplier = info.FreeGameMultiplier;
        store.FreeGameRoundTotal = info.FreeGameTotalRound;
        store.FreeGameRound = info.FreeGameRound;
        store.FreeGameRoundAdd = info.LeftRollActor;
        store.LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
        if (info.FreeGameAction == kChipGame) {
            store.SlotSmallGameAction = true;
            store.SpinsGameRound = EntryOf(info.LeftWild_X, 1);
            LogWarning("ChipGame[True] 已玩局數={}, 總局數={}", EntryOf(store.LeftWild_X, 1),
                       EntryOf(store.LeftWild_X, 0));
        }
    } else {
        store.FreeGameAction = store.SlotSmallGameAction = false;
        store.FreeGameRound = store.FreeGameMultiplier = store.FreeGameRoundAdd = store.FreeGameRoundTotal = 0;
        store.LeftWild_X = decode::Sent(info.LeftWild_X, "LeftWild_X");
        store.SpinsGameRound = EntryOf(info.LeftWild_X, 1);
    }
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().SlotInfo_Frist = decode::ToCells(decode::Sent(info.WildMultiplier, "WildMultiplier"));
    decode::SentCells(round);
}

void BuildScene(Node& scene) {
    auto& game = AddGameManager<LusterTokens_QvGM>(scene);
    Node& stage = BuildSlotScene(
        scene, game, {.reels = {.grid = kGrid, .size = {960, 498}, .plainSymbols = Jackpot}, .lines = kLines});
    // The outer reels stand half a point further out than the reels' pitch, their lanes and hint frames with them.
    Node& lanes = stage.Child("ReelsWindow/Lanes");
    for (const auto& [reel, x] : {std::pair{0, -kOuterReelX}, std::pair{kGrid.Reels() - 1, kOuterReelX}}) {
        Node& node = game.reels->ReelAt(reel).GetNode();
        const float shift = x - node.position.x;
        node.position.x = x;
        lanes.Child(reel).position.x += shift;
        game.reels->GetNode().Child(fmt::format("Reel{}Hint", reel)).position.x += shift;
    }
    std::vector<JackpotSpot> tiers;
    using enum look::Tone;
    const auto tier = [&game](int index) { return [&game, index] { return game.tiers.Of(index); }; };
    tiers.push_back({"BigScore", Tr("ltu.big"), Red, tier(3)});
    tiers.push_back({"MediumScore", Tr("ltu.medium"), Purple, tier(2)});
    tiers.push_back({"SmallScore", Tr("ltu.small"), Blue, tier(1)});
    tiers.push_back({"MiniScore", Tr("ltu.mini"), Green, tier(0)});
    AddJackpotBar(stage, {0, 282}, Axis::Horizontal, tiers, {170, 48});

    Node& panel = Hidden(look::AddPanel(scene, "ChipGamePanel", {-kSideColumnX, -120}, {164, 120}).GetNode());
    look::AddLabel(panel, "ChipSpinsCaption", Tr("ltu.chip_spins"), {0, 28}, {150, 30}, look::kLabel);
    game.chipSpinsText = AddText(panel, "ChipSpins", "", {0, -14}, {150, 54}, look::kGoldValue.Sized(48));
    game.chipPanel = panel;
    // The logo's second part, which gives way during free games.
    if (Node* logo = scene.FindChild("Logo")) {
        const float below = -logo->size.y / 2 - 14;
        game.logoTitle = AddImage(*logo, "LogoTitle", "LogoTitle", {0, below}, {150, 36}).GetNode();
    }
    // The records window of the line slots that wait out a query's five seconds, with the period and the page size
    // kept as the player left them when the window closes and opens again; the first opening lists the round in play.
    HistoryDescriptor history = LineSlotRecords(ReadRecord);
    history.filtersResetOnOpen = false;
    history.firstOpeningListsRoundInPlay = true;
    GameHistory::AddTo(scene, std::move(history));
}

// Four pages: the pays, the wild, the scatters and the suitcases of the free games, the chip game, and the lines.
std::vector<HelpPage> Help() {
    const auto pays = [] { return LinePaysOf(ServerPaysOr(kPays, Room().MagnificationForm, kServerEntries)); };
    return {PayTablePage(pays),
            FeaturesPage({{{Wild}, Tr("slot.wild"), Tr("ltu.help.wild")},
                          {{Scatter}, Tr("slot.scatter"), Tr("ltu.help.scatter")},
                          {{Suitcase}, Tr("ltu.suitcase"), Tr("ltu.help.suitcase")}}),
            FeaturesPage({{{BlueChip100, GreenChip100}, Tr("ltu.chip_game"), Tr("ltu.help.chips")},
                          {{BlueChipMini, BlueChipBig}, Tr("ltu.tiers"), Tr("ltu.help.tiers")}},
                         Tr("ltu.chip_game")),
            LinesPage(kGrid, kLines)};
}

}  // namespace
}  // namespace luster_tokens

GameDescriptor DescribeLusterTokens() {
    using namespace luster_tokens;
    return {.kinds = {GameKind::LusterTokens},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound},
            .sounds = SoundsOf<LusterTokens_Song, LusterTokens_Sound>(),
            .help = Help(),
            // Its page number stands apart, to the left of the arrows.
            .helpPageNumberAt = {-339.6f, 0}};
}

}  // namespace gh
