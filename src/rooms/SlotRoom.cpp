#include "rooms/SlotRoom.h"

#include "core/Stores.h"
#include "core/store/RoomCopies.h"

namespace gh {

void SlotRoom::Open() {
    ListenToRoomInfo();
    ListenToRounds();
    ListenToPayTable();
    ListenToSettings();
    ListenToHistory();
    if (Variant().takesJoinReply) SocketController::Get().JoinRoomCompleted.Subscribe(*this, &SlotRoom::OnJoinReply);
    SocketController::GetMagnificationForm();
}

void SlotRoom::OnJoinReply(const GameData& reply) {
    if (reply.errorCode != ErrorCode::Ok) return;
    const RoomInfo& room = reply.mRoomInfo.at(0);
    MainUser().RoomIndex = room.RoomIndex;
    CopyLineLimits(room);
    CopyRoomBasics(room);
    SocketController::Get().JoinRoomCompleted.Unsubscribe(*this);
}

}  // namespace gh
