// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::tabby_ranger {

// Two enumerations keep music and effects apart: the spin game hands a song to PlayGameSong and a
// sound to GameAudio().PlaySound. It also brings every sound into scope with using enum, so a new
// name must not clash with one used there.
GH_ENUM(TabbyRanger_Song, TRA_SpinGame_BGM, TRA_NormalGame_BGM, TRA_FreeGame_BGM);
GH_ENUM(TabbyRanger_Sound, TRA_reelstop, TRA_reelstart, TRA_reelroll, TRA_symbol_normal, TRA_symbol_scatter,
        TRA_symbol_wild, TRA_symbol_boots, TRA_ScatterHit, TRA_BootsHit, TRA_NormalGame_winkitty,
        TRA_FreeGame_settlement, TRA_FreeGame_title, TRA_FreeGame_BuyFreeOP, TRA_SpinGame_settlement,
        TRA_SpinGame_title, TRA_SpinGame_bigwin, TRA_SpinGame_panelOP, TRA_SpinGame_panelST, TRA_SpinGame_panelED,
        TRA_symbolLV3change, TRA_symbolLV3pay, TRA_symbolLV3paycoin, TRA_symbolLV3paycoin2, TRA_symbolLV3payend,
        TRA_symbolLV2change, TRA_symbolLV2shake, TRA_symbolLV2pay, TRA_symbolLV2coin, TRA_symbolLV1change,
        TRA_symbolLV1shake, TRA_symbolLV1pay, TRA_symbolLV1coin, TRA_megawin);

}  // namespace gh::tabby_ranger
