// The names of FrontierGulch3H's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::frontier_gulch3h {

// Keeps the clip names in two separate enumerations, the songs apart from the other sounds, so a
// name is only looked for in its own list. Spelling, mixed case included, must stay as the content
// has it.
GH_ENUM(FrontierGulch3H_Song, FG3H_FreeGameBGM, FG3H_NormalGameBGM, FG3H_Megawin01);
GH_ENUM(FrontierGulch3H_Sound, FG3H_BliBli, FG3H_Charge, FG3H_FreeGameStart, FG3H_FreeGameStart02, FG3H_FreeGameStart03,
        FG3H_Megawin02, FG3H_RollStart, FG3H_RollStop, FG3H_scatter_appear_1, FG3H_scatter_appear_2,
        FG3H_scatter_appear_3, FG3H_scatter_appear_4, FG3H_scatter_appear_5, FG3H_symbol_badguy, FG3H_symbol_girl,
        FG3H_symbol_normal, FG3H_symbol_police, FG3H_symbol_scatter, FG3H_symbol_scatter02, FG3H_OP, FG3H_gun,
        FG3H_Electricity, FG3H_welcome, FG3H_g, FG3H_m);

}  // namespace gh::frontier_gulch3h
