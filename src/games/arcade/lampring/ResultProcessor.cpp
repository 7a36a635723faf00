#include "games/arcade/lampring/ResultProcessor.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "net/protocol/GameData.h"

namespace gh {

namespace ResultProcessor {

void StoreLamps(const GameInfo& round) {
    GameInfoGlobal& store = Round();
    store.Prize = round.Prize;
    store.MainLamp = round.MainLamp.ToMap();
    store.SubLamp = round.SubLamp.ToMap();
    ServerLamps::Get().main = *round.MainLamp;
    ServerLamps::Get().sub = *round.SubLamp;
}

void StoreResult(const GameData& round) {
    const GameInfo& info = *round.gameInfo;
    StoreLamps(info);
    GameInfoGlobal& store = Round();
    store.BankerPlayer = info.BankerPlayer;
    store.OpenPrizeType = info.OpenPrizeType;
    store.LeftRollActor = info.LeftRollActor;
    store.RightRollActor = info.RightRollActor;
    store.EnemyFightMove = info.EnemyFightMove;
    store.PlayerFightMove = info.PlayerFightMove;
    store.Bonus = info.Bonus;
    if (!round.mRoomInfo.empty()) Room().BackGroundIndex = round.mRoomInfo.front().BackGroundIndex;
}

// The ordinary prize and the linked bonus stop on their main lamps alone, and only the linked bonus has a bonus: what
// the broadcast holds besides is not theirs.
RtBaseGame CalculateRealResult() {
    const auto kind = static_cast<EGameType>(Round().Prize);
    const bool linkedBonus = kind == EGameType::連線彩金;
    const bool mainLampsOnly = linkedBonus || kind == EGameType::一般獎;
    const LightDictionary& sub = ServerLamps::Get().sub;
    return {.gameType = kind,
            .mainResult = ServerLamps::Get().main,
            .subResult = mainLampsOnly ? LightDictionary{} : sub,
            .bpResult = static_cast<EGameResultZXH>(Round().BankerPlayer),
            .OpenPrizeType = Round().OpenPrizeType,
            .LotteryBonus = linkedBonus ? Round().Bonus : 0};
}

}  // namespace ResultProcessor
}  // namespace gh
