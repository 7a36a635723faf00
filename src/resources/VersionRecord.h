// The version of each download that is on the device: one preference, named after the game kind.
#pragma once

#include <string>
#include <string_view>

#include "net/protocol/GameData.h"

namespace gh {

// Stands for "nothing installed".
inline constexpr char kNoVersion[] = "0.0.0.0";

// Creates the record, with kNoVersion, when it is missing.
std::string LocalVersion(GameKind kind);
// An empty version is not recorded.
void RecordVersion(GameKind kind, std::string_view version);

// Versions are compared as whole texts. Neither kNoVersion nor an empty text is ever current.
bool IsCurrentVersion(std::string_view local, std::string_view server);

// A version reply holds "<version>;<more>" per key. Empty when it has no such key.
std::string VersionIn(const IntMap<std::string>& versions, int key);

}  // namespace gh
