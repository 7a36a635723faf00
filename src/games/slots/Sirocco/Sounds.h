// The names of the game's clips, as content.json makes them. A win's sound is symbol_sirocco for level 1 down to
// symbol_normal for level 5.
#pragma once

#include "base/Enum.h"

namespace gh::sirocco {

GH_ENUM(Sirocco_Song, Sirocco_NormalGameBGM, Sirocco_FreeGameBGM, Sirocco_megawin, Sirocco_BuyFreeGameBGM);
GH_ENUM(Sirocco_Sound, None, Sirocco_reelstop, Sirocco_reelstart, Sirocco_reelroll, Sirocco_symbol_scatter,
        Sirocco_symbol_LampWild, Sirocco_CallBuyFreeButton, Sirocco_BuyFreeButtonYes, Sirocco_BuyFreeButtonNo,
        Sirocco_BuyFreeOP, Sirocco_BuyFreeSFX, Sirocco_LampSpriteExtendLaugh, Sirocco_GeneralFreeED, Sirocco_BuyFreeED,
        Sirocco_LampSpriteExtend, Sirocco_LampSpriteMove, Sirocco_LampTransforVFX, Sirocco_LampGet, Sirocco_LampUse,
        Sirocco_symbol_sirocco, Sirocco_symbol_princess, Sirocco_symbol_big, Sirocco_symbol_middle,
        Sirocco_symbol_normal);

}  // namespace gh::sirocco
