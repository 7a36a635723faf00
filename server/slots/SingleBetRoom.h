// The room of a slot with one bet per spin.
#pragma once

#include "server/Dealer.h"

namespace gh::server {

// Every bet is a multiple of 0.2, so that pays in twentieths of the bet come to whole cents.
inline RoomInfo SingleBetRoom(int buyMultiple) {
    RoomInfo room = DefaultRoom();
    room.BetUnit = "0.2_0.4_1_2_4_10_20_40_100_200";
    room.MinRateLimit = room.MinStartRateLimit = room.IndepMinRateLimit = 0.2;
    room.MaxRateLimit = 200;
    room.IndepMaxRateLimit = 100;
    room.IndepGameBetMulti = buyMultiple;
    room.DefaultBet = 2;
    return room;
}

}  // namespace gh::server
