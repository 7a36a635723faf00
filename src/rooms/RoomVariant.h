// Everything in which one game's room differs from another's without needing the game's code.
#pragma once

#include "rooms/PayTableReaders.h"
#include "rooms/RoomSettings.h"

namespace gh {

// When the next scene is loaded once the server has let the player go.
enum class Reload {
    NextFrame,
    HallAfterHalfSecond,  // the machine lobby still comes in the next frame
    AfterThreeSeconds,    // and the credit is asked for first
};

struct RoomVariant {
    Reload reload = Reload::NextFrame;
    std::string_view lobbyScene;

    PayTableReader payTable = pay_table::Pairs;
    bool readsEveryPayTable = false;  // else only the first good one
    bool logsPayTableSize = false;
    bool logsAllRoomsSettings = false;
    SettingsSteps allRooms;
    SettingsSteps oneRoom;
    // Reads the jackpot figures that room-info replies carry.
    void (*jackpotFeed)(const GameData&) = nullptr;
    bool takesJoinReply = false;

    // On leaving, and on a lost link.
    bool showsToolPlane = false;
    bool stopsAutoPlay = false;
    // Back to the machine lobby, the bought game's mode ends with the stay.
    bool endsBoughtGameForLobby = false;

    // Tells the log of each step of leaving: the exit, and the quit replies as they come and once accepted.
    bool logsLeaving = false;

    // On a lost link.
    bool closesHelp = true;
    bool signsOutOnLoginLoss = false;
    bool writesTestLog = false;

    // In develop mode.
    bool hasDevelopMode = true;
    bool developsWithoutTip = false;
    bool developsWithoutServer = false;
};

RoomVariant RoomVariantOf(GameKind kind);

}  // namespace gh
