// A game's machine lobby: it lists the machines and their seats, tells about them, and seats the player.
#pragma once

#include "core/RoomGui.h"
#include "lobby/machines/LobbyRules.h"
#include "lobby/machines/MachineInfo.h"
#include "lobby/machines/MemberPopup.h"
#include "lobby/machines/RoomManager.h"

namespace gh {

class MachineLobby : public RoomInGui {
public:
    // Builds the whole scene for the open game.
    static void BuildScene(Node& scene, LobbyRules rules);
    explicit MachineLobby(LobbyRules rules);

    // The server's reason for the last seat it refused.
    std::string JoinRoomResult;

    void ExitGameServer() override;

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnRoomList(const GameData& reply);
    void OnJoinReply(const GameData& reply);
    void SeatGamechair(SeatKey key);
    void SeePlayerInfo(SeatKey key);
    void WatchLink();
    void ReturnToHall();

    LobbyRules rules_;
    GameKind kind_;
    std::optional<std::vector<RoomInfo>> rooms_;
    std::optional<Object> listening_;  // owns the subscriptions to the server's replies
    // The other player's replies, where the exit keeps them (LobbyRules::keepsMemberRepliesThroughExit).
    std::optional<Object> memberListening_;
    Ref<RoomManager> list_;
    Ref<MachineInfo> machineInfo_;
    Ref<MemberPopup> memberInfo_;
};

}  // namespace gh
