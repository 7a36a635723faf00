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

RtBaseGame CalculateRealResult() {
    return {.gameType = static_cast<EGameType>(Round().Prize),
            .mainResult = ServerLamps::Get().main,
            .subResult = ServerLamps::Get().sub,
            .bpResult = static_cast<EGameResultZXH>(Round().BankerPlayer),
            .OpenPrizeType = Round().OpenPrizeType,
            .LotteryBonus = Round().Bonus};
}

}  // namespace ResultProcessor
}  // namespace gh
