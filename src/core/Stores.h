// The stores that nearly every screen and game reads: MainUser(), UserInterfaceInfo(), SpRank(), Players(), Round()
// and Room(), with the bet formulas and the money texts.
#pragma once

#include "core/BetFormulas.h"
#include "core/store/GameInfoGlobal.h"
#include "core/store/RoomGlobal.h"
#include "core/store/SysPlayerController.h"
