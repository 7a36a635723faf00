// The games entered last, newest first, as the preference "UserSetting_RecentGameRecord" keeps them: entries joined by
// ";", each the eleven settings of a game button joined by ",". In a text field "%", "," and ";" are percent-escaped.
#pragma once

#include <vector>

#include "resources/QvGameResourceManager.h"

namespace gh {

inline constexpr int kMaxRecentGames = 20;

// Entries that cannot be read are skipped.
std::vector<GameButtonInfo> ReadRecentGames();
// Puts the game first, in place of an earlier entry for it; the other entries are kept as they were written.
void RecentGameRecord(const GameButtonInfo& game);

}  // namespace gh
