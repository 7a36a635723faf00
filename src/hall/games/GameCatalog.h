// The hall's categories, and what each game's button shows.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "net/protocol/Codes.h"
#include "resources/QvGameResourceManager.h"

namespace gh {

// In the order of the column. The numbers are kept in the preference "ChoiceGameKind". All is 1, the category shown
// first (Sys().NowGameKind as the app starts); a stored 0 stands for the category shown last (CategoryColumn).
GH_ENUM(Category, All = 1, Recent = 0, Slots = 2, Fish, Arcade, Partners, Live);

// The games of the build, in display order. None for the recent games and the outside providers.
std::vector<GameKind> GamesOf(Category category);
// What the category's version poll asks for; nothing for the outside providers.
std::optional<VersionCode> VersionCodeOf(Category category);

GameButtonInfo ButtonInfoOf(GameKind kind);

// The server names a game by its title in Simplified Chinese, or by its code.
std::optional<GameKind> GameTitled(std::string_view title);

}  // namespace gh
