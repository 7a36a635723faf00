#include "base/Log.h"
#include "games/slots/LuckyMaru3/Manager.h"
#include "games/slots/LuckyMaru3/Opening.h"
#include "games/slots/LuckyMaru3/Sounds.h"
#include "games/slots/TopReelCascade/Scene.h"
#include "rooms/DecoderSteps.h"
#include "rooms/GameDescriptor.h"
#include "slot/celebration/Effects.h"
#include "slot/kit/SlotScene.h"

namespace gh {
namespace lucky_maru3 {
namespace {

constexpr int kOpeningOrder = 100;

void LogErrorCode(const GameData& round) {
    if (LuckyMaru3_QvGM::IsDebug) LogInfo("game.errorCode：{}", round.errorCode);
}

// The board is read before the free game, so a round without one leaves the free game as it was. The count of cats
// comes with every spin, in a free game or not. Leaving a free game also ends a bet check waived for a resumed one, so
// that no bet goes out uncovered.
void DecodeRound(const GameData& round) {
    decode::Credit(round);
    CellMap cells = decode::ToCells(decode::SentBoard(*round.gameInfo));
    if (LuckyMaru3_QvGM::IsDebug) {
        std::string symbols;
        for (const auto& [cell, symbol] : cells) symbols += fmt::format("{},", symbol);
        LogInfo("SlotInfo: {}", symbols);
        if (round.gameInfo->FreeGameAction == 1) {
            LogError("{}", decode::FreeGameLine(round));
            LogError("GameInfoGlobal.FreeGameAction 已開啟");
        }
    }
    decode::FreeGame(round, decode::kFull);
    Round().FreeGameMultiplier = round.gameInfo->FreeGameMultiplier;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    Round().SlotInfo = std::move(cells);
}

void BuildScene(Node& scene) {
    const OpeningKeys keys{.skip = "LMUOpeningAnimSwitch", .player = "LMUPlayerID", .date = "LMU_LastResetDate"};
    auto& game = AddGameManager<LuckyMaru3_QvGM>(scene);
    top_reel_cascade::BuildCascadeScene(scene, game, keys, PlayOpening);
    // The opening stands on the system layer, over the floating button and the marquee.
    SetSorting(game.opening->GetNode(), SortingLayer::Sys, kOpeningOrder);
    // A purchase is heard by its own sound alone: its fireworks go off without a bang.
    game.Fireworks->Child("FireWorkBox").Get<FireWorkBox>().sounds = false;
    LuckyMaru3_CherryFallingController::AddTo(scene);
}

}  // namespace
}  // namespace lucky_maru3

GameDescriptor DescribeLuckyMaru3() {
    using namespace lucky_maru3;
    return {.kinds = {GameKind::LuckyMaru3},
            .buildScene = BuildScene,
            .room = {.decode = DecodeRound, .onEveryRound = LogErrorCode},
            .sounds = SoundsOf<LuckyMaru3_Song, LuckyMaru3_Sound>(),
            .help = top_reel_cascade::Help(MaruEdition())};
}

}  // namespace gh
