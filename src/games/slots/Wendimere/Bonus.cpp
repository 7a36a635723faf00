#include "games/slots/Wendimere/Bonus.h"

#include <stdexcept>

#include "base/Log.h"
#include "rooms/DecoderSteps.h"

namespace gh::wendimere {
namespace {

constexpr std::size_t kHeartValues = 21;
constexpr std::size_t kMenuValues = 5;

}  // namespace

std::size_t ValuesNeeded(int freeGameMode) {
    switch (static_cast<WendimereBonusGameKind>(freeGameMode)) {
        case WendimereBonusGameKind::Heart: return kHeartValues;
        case WendimereBonusGameKind::Menu: return kMenuValues;
        default: return 0;
    }
}

// A heart or scatter round keeps its values in JPGameInfo, a wheel, quick-prize or free-spin round its counters in
// the free-game fields; the quick prize's win comes in Bonus. Any other mode ends a free game's counting.
void DecodeRound(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    GameInfoGlobal& store = Round();
    decode::Credit(round);
    store.LeftRollActor = 0;
    store.WheelInfo.clear();
    store.FreeType = info.FreeGameMode;
    store.FreeGameAction = false;
    decode::Jackpot(round);
    decode::RedEnvelope(round);
    switch (static_cast<WendimereBonusGameKind>(info.FreeGameMode)) {
        case WendimereBonusGameKind::Heart:
        case WendimereBonusGameKind::Menu:
            if (info.ExtData2.size() < ValuesNeeded(info.FreeGameMode)) {
                throw std::invalid_argument(fmt::format("a bonus round with {} values", info.ExtData2.size()));
            }
            store.JPGameInfo = info.ExtData2;
            break;
        case WendimereBonusGameKind::PocketWatchWheel:
            store.FreeGameAction = true;
            store.Prize = info.Prize;
            store.FreeGameRoundTotal = info.FreeGameTotalRound;
            store.FreeGameRound = info.FreeGameRound;
            store.FreeGameMultiplier = info.FreeGameMultiplier;
            store.FreeGameTotalWin = info.FreeGameTotalWin;
            store.FeatureWin = info.FreeGameFeatureWin;
            break;
        case WendimereBonusGameKind::QuickPrize:
            store.FreeGameAction = true;
            store.FreeGameTotalWin = info.Bonus;
            store.FeatureWin = info.FreeGameFeatureWin;
            break;
        case WendimereBonusGameKind::FreeSpins:
            store.FreeGameAction = true;
            store.FreeGameRoundTotal = info.FreeGameTotalRound;
            store.FreeGameRound = info.FreeGameRound;
            store.FreeGameTotalWin = info.FreeGameTotalWin;
            store.FeatureWin = info.FreeGameFeatureWin;
            break;
        default: store.FreeGameRound = 0; break;
    }
    // As sent: an empty board is published empty, and the game waits on for its cells.
    decode::SentCells(round);
}

}  // namespace gh::wendimere
