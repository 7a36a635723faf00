// What the server has said of the fish table: the room writes it, and the game reads and drains it. Reach it as
// FishGameInfoGlobal::Get().
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "net/protocol/GameData.h"
#include "net/protocol/Messages.h"

namespace gh {

struct FishGameInfoGlobal : Shared<FishGameInfoGlobal> {
    // As the player found the table.
    int sceneType = 0;  // background x 100 + the king's fish type
    std::vector<FishPathInfo> mFishPathInfo;
    std::vector<GunPlatformInfo> mGunPlatformInfo;
    int LevelMaxUnit = 0;  // the lock gun's highest multiple
    double defaultBet = 0;

    // The latest script, and whether the game has yet to see it.
    std::vector<FishPathInfo> mAllFishPathInfo;
    bool updatefishinfo = false;
    std::optional<std::string> FishCommands;

    std::vector<int> QuitNumber;  // seats
    // By action name and seat, oldest first. Actions of other names are dropped.
    std::map<std::string, std::map<int, std::deque<GunActionInfo>>> ReciveCommond;
};

}  // namespace gh
