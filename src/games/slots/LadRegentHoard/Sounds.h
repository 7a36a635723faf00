// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::lad_regent_hoard {

GH_ENUM(LadRegentHoard_Song, LRH_NormalGame_BGM, LRH_FreeGame_BGM);
GH_ENUM(LadRegentHoard_Sound, None, LRH_reelstop, LRH_reelstart, LRH_reelroll, LRH_symbol_normal, LRH_symbol_scatter,
        LRH_symbol_wild, LRH_symbolstop_scatter, LRH_FreeGame_settlement, LRH_FreeGame_getfree, LRH_megawin);

}  // namespace gh::lad_regent_hoard
