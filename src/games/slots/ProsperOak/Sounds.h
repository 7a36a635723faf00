// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::prosper_oak {

GH_ENUM(ProsPerOak_Song, BGM_jp, BGM_01, BGM_02, BGM_03, BGM_free);
GH_ENUM(ProsPerOak_Sound, SlotStart, SlotMid, WinBGM_01, wild_coin01, scatter, LTUjpStart, JP_choose, JP_END, JP_award,
        FG_begining, Speed, big_win_01, Scatter_win, Free_click, Free_close, Free_up);

}  // namespace gh::prosper_oak
