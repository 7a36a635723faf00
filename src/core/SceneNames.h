// The scenes that are packaged with the app.
#pragma once

#include <string_view>

namespace gh {

inline constexpr std::string_view kErrorScene = "Scean000_ErrorScean";
inline constexpr std::string_view kLoadingScene = "Scean001_CheckMainData";
inline constexpr std::string_view kHallScene = "Scean002_MainHall";
inline constexpr std::string_view kSlotLobbyScene = "Scean003_GameHall";
inline constexpr std::string_view kArcadeLobbyScene = "Scean004_GameHall";

}  // namespace gh
