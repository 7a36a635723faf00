// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::road_rush {

GH_ENUM(RoadRush_Song, BGM_01, BGM_02, BGM_03);
GH_ENUM(RoadRush_Sound, PSound_01, PSound_02, SlotStart, SlotMid, SlotOver, Wild, WinBGM_01);

}  // namespace gh::road_rush
