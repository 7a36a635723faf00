// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::jaguar_night {

GH_ENUM(JaguarNight_Song, JN_NormalGameBGM, JN_FreeGameBGM);
GH_ENUM(JaguarNight_Sound, None, JN_reelstop, JN_reelstart, JN_reelroll, JN_symbol_normal, JN_symbol_reverazid,
        JN_symbol_wild, JN_FreeGame_title, JN_FreeGame_settlement, JN_FreeGame_getfree, JN_megawin);

}  // namespace gh::jaguar_night
