// The room of a fish table. It decides nothing: it carries the server's scripts, commands and seat actions into
// FishGameInfoGlobal.
#pragma once

#include "rooms/RoomFrame.h"

namespace gh {

struct GunActionInfo;

class FishRoom : public RoomFrame {
public:
    using RoomFrame::RoomFrame;

    void OnDestroy() override;

protected:
    void Open() override;

private:
    void ResetFishInfo() const;
    void GetRoomInfoCompletedHandler(const GameData& reply) const;
};

using TidelordRoomGui = FishRoom;
using Tidelord7RoomGui = FishRoom;
using Tidelord8RoomGui = FishRoom;

}  // namespace gh
