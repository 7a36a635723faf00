// The fixture for the machine lobby, the tool plane and the room frame. It stands a blank game, with a dealer that only
// counts, in for any GameKind, so that every game's variant can be tried whichever games are built.
#pragma once

#include "rooms/GameDescriptor.h"
#include "tests/support/ClientTest.h"

namespace gh {

class SeatTest : public ClientTest {
protected:
    SeatTest();

    // Signs in, and opens that game's machine lobby.
    void OpenLobby(GameKind kind, std::string_view scene = {});
    void TakeSeat(int machine = 1, int seat = 1);
    void SitAt(GameKind kind);

    void WaitForScene(std::string_view scene);
    // Sends it on the game link, and lets it arrive.
    void Push(const GameData& message);
    int CountRequests(OperationCode operation) { return static_cast<int>(Server().Requests(operation).size()); }

    // Change these before opening the lobby.
    GameDescriptor game;
    server::DealerDescriptor dealer;

private:
    Object bundle_;
};

}  // namespace gh
