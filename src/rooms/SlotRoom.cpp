/*
 * Connects a slot's room to the server, with the subscriptions made before the pay table is
 * requested so that the answer finds a listener. A game that takes the join reply also fills its
 * room limits from the first good one.
 */
#include "rooms/SlotRoom.h"

#include "base/Log.h"
#include "core/Stores.h"
#include "core/store/RoomCopies.h"

namespace gh {

void SlotRoom::Open() {
    ListenToRoomInfo();
    ListenToRounds();
    ListenToPayTable();
    ListenToSettings();
    ListenToHistory();
    // Subscribed directly and not through Listen, so it isn't on the frame's list; OnJoinReply
    // ends it itself.
    if (Variant().takesJoinReply) SocketController::Get().JoinRoomCompleted.Subscribe(*this, &SlotRoom::OnJoinReply);
    SocketController::GetMagnificationForm();
}

void SlotRoom::OnJoinReply(const GameData& reply) {
    // A refused join keeps the subscription, so a later reply can still be taken.
    if (reply.errorCode != ErrorCode::Ok) return;
    const RoomInfo& room = reply.mRoomInfo.at(0);
    MainUser().RoomIndex = room.RoomIndex;
    CopyLineLimits(room);
    CopyBetLimits(room);
    Room().IsFastGame = room.IsFastGame;
    LogWarning("打印資訊LINEMIN:{},LINEMAX:{}", Room().LineMinLimit(), Room().LineMaxLimit);
    LogWarning("打印資訊MINRATE:{},MAXRATE:{}", Room().MinRateLimit, Room().MaxRateLimit);
    Room().SettingBetUnit(room.BetUnit);
    SocketController::Get().JoinRoomCompleted.Unsubscribe(*this);
}

}  // namespace gh
