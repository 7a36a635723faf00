// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::sunny_shore {

GH_ENUM(SunnyShore_Song, PB_NormalGameBGM, PB_FreeGameBGM);
GH_ENUM(SunnyShore_Sound, None, PB_reelstop, PB_reelstart, PB_reelroll, PB_symbol_normal, PB_symbol_Scatter,
        PB_symbol_wild, PB_symbol_wild_1, PB_FreeGame_title, PB_FreeGame_settlement, PB_megawin, PB_Wave, PB_BuySpin);

}  // namespace gh::sunny_shore
