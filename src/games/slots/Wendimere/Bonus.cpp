#include "games/slots/Wendimere/Bonus.h"

#include "rooms/DecoderSteps.h"

namespace gh::wendimere {
namespace {

constexpr std::size_t kHeartValues = 21;
constexpr std::size_t kMenuValues = 5;
constexpr int kStageValues = 7;

int Whole(double value) {
    return static_cast<int>(value);
}

}  // namespace

std::array<HeartGameInfo, 3> HeartStages(const std::vector<double>& values) {
    std::array<HeartGameInfo, 3> stages;
    if (values.size() < kHeartValues) {
        return stages;
    }
    for (int stage = 0; stage < 3; ++stage) {
        const double* v = values.data() + stage * kStageValues;
        stages[stage] = {.HeartCount = v[0],
                         .offer = {.WheelGameTimes = Whole(v[1]),
                                   .WheelGameMinTB = v[2],
                                   .WheelGameMaxTB = v[3],
                                   .QuickGameMin = Whole(v[4]),
                                   .QuickGameMax = Whole(v[5]),
                                   .FreeGameTimes = Whole(v[6])}};
    }
    return stages;
}

BonusOffer MenuOffer(const std::vector<double>& values, const BonusOffer& last) {
    BonusOffer offer = last;
    if (values.size() >= kMenuValues) {
        offer.QuickGameMin = Whole(values[2]);
        offer.QuickGameMax = Whole(values[3]);
        offer.FreeGameTimes = Whole(values[4]);
    }
    return offer;
}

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
                return;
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
            store.Bonus = info.Bonus;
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
    decode::Cells(round);
}

}  // namespace gh::wendimere
