// Reads the replies that admit a player, to the hall and to a game, into the stores.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/protocol/GameData.h"

namespace gh {

// Signs the player in from an accepted login reply. Returns false, storing nothing, when the reply has no player or
// its display settings cannot be read; any other bad entry is logged and skipped.
bool StoreLoginReply(const GameData& reply);

// The credit, and the last total bet in this game, from either verification reply.
void StoreVerifiedPlayer(const GameData& reply);

// The first value of `key` in "key:value;key:value", trimmed.
std::optional<std::string> GetExtInfoValue(std::string_view extInfo, std::string_view key);

}  // namespace gh
