// Pieces for the dealers of the three-by-three slots.
#pragma once

#include "games/slots/classic/Rules.h"
#include "server/slots/SlotDealer.h"

namespace gh::server {

// A room in which any number of the lines may be played, at these bets per line ("0.1_0.2_0.5").
RoomInfo ClassicRoom(int lines, const std::string& betUnits);

// The first two fields of a record: "cells;" and "line_key_pay_win," for each line.
std::string CellsAndLinesText(const Spin& spin);
// "key_pay_win," for each award over the whole board.
std::string BoardAwardsText(const Spin& spin);

// Arrangements: nine of one symbol; the group's symbols in turn.
Scenario::Arrange Fill(int symbol);
Scenario::Arrange FillFrom(const classic::Group& group);

}  // namespace gh::server
