/*
 * Holds the steps for fish and arcade tables and for a few single games, which read parts of the
 * reply beyond the usual round and bet. Parts that the server may omit are tested before use.
 */
#include "account/restore/GameSteps.h"
#include "base/Log.h"
#include "core/Stores.h"
#include "core/store/FishGameInfoGlobal.h"

namespace gh::restore {

// Without a table record the scene, paths and gun platforms keep their earlier values, whereas a
// missing default bet becomes 0.
void FishTable(const Reply& reply) {
    auto& fish = FishGameInfoGlobal::Get();
    fish.defaultBet = EntryOf<double>(reply.room.ExtData2, 0);
    if (const auto& table = reply.message.mFishingGameInit) {
        fish.sceneType = table->ScenesType;
        fish.mFishPathInfo = table->mFishPathInfoList;
        fish.mGunPlatformInfo = table->mGunPlatformInfoList;
    }
}

void GunLevels(const Reply& reply) {
    FishGameInfoGlobal::Get().LevelMaxUnit = reply.room.LineMaxLimit;
}

void Tidelord8Pool(const Reply& reply) {
    Round().JpGamePoint = reply.room.IndepMaxRateLimit;
    Round().JpBonusPoint = reply.message.userData ? reply.message.userData->Pool : 0;
    Round().WheelInfo = reply.room.ExtData1;
}

void ArcadeTable(const Reply& reply) {
    auto& room = Room();
    room.MagnificationForm.clear();
    room.BetTime = reply.room.BetTime;
    // Without time information nobody waits: the flag becomes false.
    room.isWait = reply.message.gameTimeInfo && reply.message.gameTimeInfo->isWait;
    room.MinStartRateLimit = reply.room.MinStartRateLimit;
    room.BackGroundIndex = reply.room.BackGroundIndex;
    room.mHistroyInfo = reply.message.historyData;
    // MinRateLimit and MaxRateLimit are not set in this step, so the line shows what the store
    // already held.
    LogInfo("打印資訊MIN:{},MAX:{},MINStart:{}", room.MinRateLimit, room.MaxRateLimit, room.MinStartRateLimit);
}

void RapidoraBounds(const Reply& reply) {
    Round().LBonus_L = EntryOf<int>(reply.room.ExtData1, 0);
    Round().LBonus_U = EntryOf<int>(reply.room.ExtData1, 1);
}

// The sub-game arrives in the member that other steps read as the free games' multiplier.
void ApeSubGame(const Reply& reply) {
    Round().SubGameInfo = reply.game.FreeGameMultiplier;
}

}  // namespace gh::restore
