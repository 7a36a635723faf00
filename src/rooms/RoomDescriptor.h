// What a game adds to its room. The rest (which pay-table layout, settings steps and history columns it has, and how
// it leaves) is in the room's own tables, for every game.
#pragma once

#include <functional>

#include "engine/Node.h"
#include "net/protocol/GameData.h"

namespace gh {

struct RoomDescriptor;

using RoomMaker = void (*)(Node& node, GameKind kind, const RoomDescriptor& descriptor);

template <class RoomClass>
void MakeRoom(Node& node, GameKind kind, const RoomDescriptor& descriptor) {
    node.Add<RoomClass>(kind, descriptor);
}

struct RoomDescriptor {
    // Stores a round broadcast, using rooms/DecoderSteps.h. It never sees one with an error code.
    std::function<void(const GameData& round)> decode{};
    // For a game that looks at every round broadcast, one with an error code too, before it is decoded.
    std::function<void(const GameData& round)> onEveryRound{};
    // For a game that reads room-info replies.
    std::function<void(const GameData& reply)> onRoomInfo{};
    // For a game that shows something of its settings: a buy price, jackpot tables, special odds.
    std::function<void()> onSettings{};
    // The player is leaving the seat.
    std::function<void()> onExit{};
    // MakeRoom<a subclass of RoomFrame>, for a game that is no slot.
    RoomMaker make = nullptr;
};

}  // namespace gh
