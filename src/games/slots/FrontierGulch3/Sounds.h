// The names of FrontierGulch3's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::frontier_gulch3 {

// Megawin01 is listed as a song, apart from Megawin02, which is a sound below.
GH_ENUM(FrontierGulch3_Song, FG3_FreeGameBGM, FG3_NormalGameBGM, FG3_Megawin01);
// The spelling, mixed case included, is the clip's own name, so a tidied enumerator would no
// longer match its clip.
GH_ENUM(FrontierGulch3_Sound, FG3_BliBli, FG3_Charge, FG3_FreeGameStart, FG3_FreeGameStart02, FG3_FreeGameStart03,
        FG3_Megawin02, FG3_RollStart, FG3_RollStop, FG3_scatter_appear_1, FG3_scatter_appear_2, FG3_scatter_appear_3,
        FG3_scatter_appear_4, FG3_scatter_appear_5, FG3_symbol_badguy, FG3_symbol_girl, FG3_symbol_normal,
        FG3_symbol_police, FG3_symbol_scatter, FG3_symbol_scatter02, FG3_OP, FG3_gun, FG3_Electricity, FG3_welcome,
        FG3_g, FG3_m);

}  // namespace gh::frontier_gulch3
