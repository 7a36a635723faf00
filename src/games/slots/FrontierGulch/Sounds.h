// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::frontier_gulch {

// Songs have an enum of their own, apart from the sounds: FGR_megawin belongs here, FGR_MegaWin02
// below.
GH_ENUM(FrontierGulch_Song, FGR_FreeGameBGM, FGR_NormalGameBGM, FGR_megawin);
// The spelling is the clips' own, mixed case included, so a name changed here has to change in
// content.json too.
GH_ENUM(FrontierGulch_Sound, FGR_BigWinAnim, FGR_BigWinAnim01, FGR_BigWinAnim_Hit, FGR_BigWinAnim_New, FGR_BuyFree,
        FGR_FreeGameOP, FGR_FreeGameOP01, FGR_FreeGameOP02, FGR_FreeGameOP03, FGR_Roll1, FGR_RollStop,
        FGR_symbol_barrel, FGR_symbol_normal, FGR_symbol_scatter, FGR_symbol_scatter_2, FGR_symbol_wild, FGR_GameStart,
        FGR_MegaWin02, FGR_FreeGameStart, FGR_FreeGameEnd, FGR_IndepGameStart, FGR_symbol_barrel02, FGR_symbol_wild02,
        FGR_scatter_appear1, FGR_scatter_appear2, FGR_scatter_appear3, FGR_scatter_appear4, FGR_scatter_appear5);

}  // namespace gh::frontier_gulch
