// Stores the replies that feed the player-data panel. A reply with an error, or without its data, leaves its flag at
// NoResponse, for the panel's five-second check to find.
#pragma once

#include "base/Object.h"

namespace gh::RewardInGui {

// Listens for as long as `owner` exists.
void AddRewardSocket(const Object& owner);

}  // namespace gh::RewardInGui
