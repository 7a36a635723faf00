// The fish table as the server described it when the player was seated. Reach it as FishGameInfoGlobal::Get().
#pragma once

#include <vector>

#include "base/Shared.h"
#include "net/protocol/RoomRecords.h"

namespace gh {

struct FishGameInfoGlobal : Shared<FishGameInfoGlobal> {
    int sceneType = 0;
    std::vector<FishPathInfo> mFishPathInfo;
    std::vector<GunPlatformInfo> mGunPlatformInfo;
    int LevelMaxUnit = 0;
    double defaultBet = 0;
};

}  // namespace gh
