// The room of a slot machine: one player, a pay table asked for once, and a broadcast for every spin.
#pragma once

#include "rooms/RoomFrame.h"

namespace gh {

class SlotRoom : public RoomFrame {
public:
    using RoomFrame::RoomFrame;

protected:
    void Open() override;

private:
    void OnJoinReply(const GameData& reply);
};

}  // namespace gh
