/*
 * Subscribes a fish table to its socket events and writes what arrives into one global store. Open
 * sets up the listeners before it sends its requests, then empties the queues; the room info comes
 * back through GetRoomInfoCompletedHandler. A gun platform list already in the store marks a
 * restored seat, so OnDestroy has to empty that list.
 */
#include "rooms/FishRoom.h"

#include "core/Stores.h"
#include "core/store/FishGameInfoGlobal.h"
#include "net/SocketController.h"

namespace gh {
namespace {

// The kinds that ResetFishInfo gives a queue; QueueAction drops an action of a kind that has none.
constexpr const char* kQueuedActions[] = {"Fire", "GetWin", "New", "Move", "GetHit", "HitJP", "SFRES"};

// The reset comes first, so a message without a command leaves the store with none instead of the
// previous one.
void StoreCommand(const GameData& message) {
    auto& command = FishGameInfoGlobal::Get().FishCommands;
    command.reset();
    if (message.mFishCommand && message.mFishCommand->Command.has_value()) command = *message.mFishCommand->Command;
}

void StoreScript(const GameData& message) {
    auto& store = FishGameInfoGlobal::Get();
    store.mAllFishPathInfo = message.mAllGameFishPathInfo;
    store.updatefishinfo = true;
    StoreCommand(message);
}

void QueueAction(const GunActionInfo& action) {
    auto& queues = FishGameInfoGlobal::Get().ReciveCommond;
    // find, not operator[], so that an unknown kind adds no queue.
    const auto kind = queues.find(*action.Action);
    if (kind != queues.end()) kind->second[action.GunNum].push_back(action);
}

// A refused quit, or one without its data, adds no number.
void NoteQuit(const GameData& message) {
    if (message.errorCode != ErrorCode::Ok || !message.roomActorQuitData) return;
    FishGameInfoGlobal::Get().QuitNumber.push_back(message.roomActorQuitData->memberUniquelID);
}

}  // namespace

void FishRoom::Open() {
    auto& net = SocketController::Get();
    Listen(net.NeighborActorQuitCompleted, NoteQuit);
    ListenToHistory();
    ListenToSettings();
    Listen(net.GunActionBroadcastCompleted, QueueAction);
    Listen(net.FishScriptBroadcastCompleted, StoreScript);
    Listen(net.FishCommandBroadcastCompleted, StoreCommand);
    Listen(net.GetRoomInfoCompleted, [this](const GameData& reply) { GetRoomInfoCompletedHandler(reply); });
    SocketController::GetRoomInfo(MainUser().RoomIndex);
    SocketController::SendRoomUserBorning();
    ResetFishInfo();
}

// Leaves mGunPlatformInfo alone, as the room-info handler still has to tell a restored seat by it.
void FishRoom::ResetFishInfo() const {
    auto& store = FishGameInfoGlobal::Get();
    store.ReciveCommond.clear();
    // Naming the key is enough: operator[] creates the empty queue that QueueAction looks for.
    for (const char* action : kQueuedActions) store.ReciveCommond[action];
    if (Kind() == GameKind::Tidelord8) store.ReciveCommond["SFire"];
    store.QuitNumber.clear();
    store.FishCommands.reset();
    store.mAllFishPathInfo.clear();
    store.updatefishinfo = false;
}

void FishRoom::GetRoomInfoCompletedHandler(const GameData& reply) const {
    if (!reply.mFishingGameInit) return;
    auto& store = FishGameInfoGlobal::Get();
    // Has to be read before the reply's own platform list overwrites the store's below.
    const bool cameFromLobby = store.mGunPlatformInfo.empty();
    store.sceneType = reply.mFishingGameInit->ScenesType;
    store.mFishPathInfo = reply.mFishingGameInit->mFishPathInfoList;
    store.mGunPlatformInfo = reply.mFishingGameInit->mGunPlatformInfoList;
    if (!cameFromLobby || reply.mRoomInfo.empty()) return;

    // A restored seat has brought these along already.
    const RoomInfo& room = reply.mRoomInfo.front();
    store.defaultBet = room.ExtData2.empty() ? 0 : room.ExtData2.front();
    // Only the lock guns of these two take a multiple, and only Tidelord8 has the palm and the event fish.
    if (Kind() == GameKind::Tidelord7 || Kind() == GameKind::Tidelord8) store.LevelMaxUnit = room.LineMaxLimit;
    if (Kind() != GameKind::Tidelord8) return;
    Round().JpGamePoint = room.IndepMaxRateLimit;
    Round().JpBonusPoint = reply.userData ? reply.userData->Pool : 0;
    Round().WheelInfo = room.ExtData1;
}

// The next visit must not take this one's table for its own.
void FishRoom::OnDestroy() {
    RoomFrame::OnDestroy();
    FishGameInfoGlobal::Get().mGunPlatformInfo.clear();
}

}  // namespace gh
