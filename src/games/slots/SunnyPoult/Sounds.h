// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::sunny_poult {

GH_ENUM(SunnyPoult_Song, BGM_jp, BGM_01, BGM_02, BGM_03);
GH_ENUM(SunnyPoult_Sound, SlotStart, SlotMid, WinBGM_01, wild_coin01, JP_open, scatter, LTUjpStart, JP_choose, JP_END,
        JP_award, FG_begining, Speed, big_win_01);

}  // namespace gh::sunny_poult
