// The copies that a room makes when the server pushes new settings.
#pragma once

#include <functional>
#include <vector>

#include "net/protocol/GameData.h"

namespace gh {

enum class SettingsStep {
    StartLimit,
    FastFlag,
    BuyLimits,
    BetUnits,
    LevelUnits,
    JackpotList,  // ExtData2 as JPGameInfo
    BonusBounds,  // ExtData2 as the bounds of the left and right bonus
    BonusValues,  // ExtData2 as each bonus followed by its bounds
    WatchOdds,    // ExtData1 as LineMagnificationForm; without it the remaining steps are skipped
    TellGame,
};
using SettingsSteps = std::vector<SettingsStep>;

// Copies the ratio, the keep time and the bet limits of the notice's first room, then takes the steps in order. Logged,
// each store is preceded by a debug line naming the field and the value.
void ApplySettings(const GameData& notice, const SettingsSteps& steps, const std::function<void()>& tellGame,
                   bool logged = false);

}  // namespace gh
