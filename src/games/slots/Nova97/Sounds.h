// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::nova97 {

GH_ENUM(Nova97_Song, NV_FreeGame_BGM);
GH_ENUM(Nova97_Sound, None, NV_AllofakindAward, NV_All7Award, NV_AllBARAward, NV_AllFruitAward, NV_reelstart,
        NV_reelstop, NV_reelstop_normal, NV_reelroll, NV_symbol_normal, NV_symbol_allsame, NV_FreeGame_title,
        NV_FreeGame_startstop, NV_FreeGame_settlement, NV_WinAllSame, NV_megawin, NV_MultiplyX2, NV_MultiplyX3,
        NV_MultiplyX4, NV_MultiplyX5, NV_MultiplyX10);

}  // namespace gh::nova97
