// The names of the scenes: those packaged with the app, and the games'.
#pragma once

#include <string>
#include <string_view>

#include "net/protocol/GameKind.h"

namespace gh {

inline constexpr std::string_view kErrorScene = "Scean000_ErrorScean";
inline constexpr std::string_view kLoadingScene = "Scean001_CheckMainData";
inline constexpr std::string_view kHallScene = "Scean002_MainHall";
inline constexpr std::string_view kSlotLobbyScene = "Scean003_GameHall";
inline constexpr std::string_view kArcadeLobbyScene = "Scean004_GameHall";

// The scene in a game's own bundle; empty for None and Hall.
std::string GameScense(GameKind kind);

}  // namespace gh
