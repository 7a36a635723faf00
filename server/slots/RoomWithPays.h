// The dealer of a slot that never asks for its room: the room, with its jackpots, goes out with the pay table, which
// the game asks for when it opens.
#pragma once

#include "server/slots/SlotDealer.h"

namespace gh::server {

class RoomWithPaysDealer : public SlotDealer {
public:
    using SlotDealer::SlotDealer;

    bool OnRequest(Player& player, const GameData& request) override {
        if (request.operationCode == OperationCode::GetMagnificationForm) {
            GameData info(OperationCode::GetRoomInfo);
            info.mRoomInfo.push_back(Room());
            FillRoomReply(info);
            player.Send(info);
        }
        return false;
    }
};

}  // namespace gh::server
