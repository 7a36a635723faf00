// Where each game's files lie below the data folder, and how they get there.
#pragma once

#include <string>

#include "core/traits/Families.h"

namespace gh {

// Downloaded and loaded bundle by bundle against a manifest; every other game comes as one archive.
inline constexpr KindSet kPerBundleGames = kFishGames;

// As "/Name/".
std::string GameFolder(GameKind kind);
// The music bundle's name in that folder's "Android"; empty for a kind that has none.
std::string MusicFileName(GameKind kind);

}  // namespace gh
