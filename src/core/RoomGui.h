// What the system manager needs of a game's room class and of a machine lobby's controller.
#pragma once

#include "engine/Component.h"

namespace gh {

// Registers itself as Sys().mRoomGUI.
class RoomGui : public Component {
public:
    bool IsDevelopMode = false;  // runs without a server, so lost links are ignored

    // Gives up the seat.
    virtual void ExitRoom() = 0;
};

// Registers itself as Sys().mRoomInGUI.
class RoomInGui : public Component {
public:
    bool IsDevelopMode = false;

    // Leaves the game's server for the hall.
    virtual void ExitGameServer() = 0;
};

}  // namespace gh
