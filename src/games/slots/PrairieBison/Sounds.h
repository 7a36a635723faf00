// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::prairie_bison {

// Songs and sounds are two separate enums, and PrizeGrizzly's descriptor hands such a pair to
// SoundsOf. A new clip goes into the list of its kind, spelled exactly as content.json has it,
// since the enumerator is the name.
GH_ENUM(PrairieBison_Song, PB_NormalGameBGM, PB_NormalGameBGMOP, PB_FreeGameBGM, PB_SmallGameBGM, PB_grandjpwin);
GH_ENUM(PrairieBison_Sound, None, PB_reelstart, PB_reelstop, PB_reelroll, PB_symbol_wild, PB_symbol_normal,
        PB_symbol_scatter, PB_symbolstop_wild, PB_symbolstop_scatter, PB_FreeGame_title, PB_FreeGame_settlement,
        PB_Respin_breakwall, PB_Respin_breakwallbefore, PB_Respin_buffalo, PB_Respin_buffalo02, PB_Respin_buffalo03,
        PB_Respin_buffalorun, PB_Respin_textMuti, PB_Respin_textWild, PB_Respin_buffaloJPrun, PB_grandjptitle,
        PB_respintitle, PB_megawin, PB_eagle01, PB_eagle02);

}  // namespace gh::prairie_bison
