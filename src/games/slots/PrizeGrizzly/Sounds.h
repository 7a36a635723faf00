// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::prize_grizzly {

GH_ENUM(PrizeGrizzly_Song, PZ_NormalGameBGM, PZ_FreeGameBGM, PZ_SmallGameBGM);
GH_ENUM(PrizeGrizzly_Sound, None, PZ_reelstart, PZ_reelstop, PZ_reelroll, PZ_symbol_freegame, PZ_symbol_smallgame,
        PZ_symbol_normal, PZ_symbol_wild, PZ_FreeGame_title, PZ_FreeGame_settlement, PZ_FreeGame_morefree,
        PZ_SmallGame_bearclimb, PZ_SmallGame_bearcatch, PZ_SmallGame_beardaze, PZ_SmallGame_bee, PZ_SmallGame_bearfall,
        PZ_SmallGame_settlement, PZ_megawin);

}  // namespace gh::prize_grizzly
