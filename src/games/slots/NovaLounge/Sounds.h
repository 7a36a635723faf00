// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::nova_lounge {

GH_ENUM(NovaLounge_Song, NL_NormalGameBGM, NL_FreeGameBGM);
GH_ENUM(NovaLounge_Sound, None, NL_reelstart, NL_reelstop, NL_respin, NL_symbol_normal, NL_Scatter_Anime,
        NL_FreeGame_title, NL_FreeGame_getfree, NL_FreeGame_settlement, NL_megawin, NL_Wave, NL_BuySpin, NL_bird1,
        NL_bird2, NL_bird3);

}  // namespace gh::nova_lounge
