// Groups of a room's settings that are copied into the stores together, on joining it and whenever they change.
#pragma once

#include "net/protocol/RoomRecords.h"

namespace gh {

// The ratio, the keep time and the smallest and largest total bet.
void CopyBetLimits(const RoomInfo& room);
// Those, the fast flag and the bet units.
void CopyRoomBasics(const RoomInfo& room);
void CopyLineLimits(const RoomInfo& room);
// The levels of a game that has them in place of lines.
void CopyLevelLadder(const RoomInfo& room);
// The limits and the price of the bought game.
void CopyBuyLimits(const RoomInfo& room);

// These throw when the room's list is too short.
void CopyBonusBounds(const RoomInfo& room);
void CopyBonusValues(const RoomInfo& room);
void CopyWatchOdds(const RoomInfo& room);

}  // namespace gh
