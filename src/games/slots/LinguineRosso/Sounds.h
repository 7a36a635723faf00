// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::linguine_rosso {

// This list has no None entry, unlike the sounds, so it offers no value for "no song".
GH_ENUM(LinguineRosso_Song, LGR_NormalGameBGM, LGR_FreeGameBGM, LGR_SmallGameBGM);
// None comes first and is the one entry without the LGR_ prefix. The other names must keep the
// spelling of their clips, so an entry is renamed only together with its clip.
GH_ENUM(LinguineRosso_Sound, None, LGR_startgame, LGR_reelstart, LGR_reelstop, LGR_reelroll, LGR_symbol_bell,
        LGR_symbol_bellhit1, LGR_symbol_bellhit2, LGR_symbol_wild_sleep, LGR_symbol_normal, LGR_symbol_normal_red,
        LGR_symbol_normal_blue, LGR_symbol_normal_purple, LGR_FreeGame_title, LGR_FreeGame_title_yellow,
        LGR_FreeGame_settlement, LGR_FreeGame_BGchange, LGR_FreeGame_BGchange_Hard, LGR_FreeGame_settlement_countEnd,
        LGR_FreeGame_settlement_coin, LGR_FreeGame_settlement_hit1, LGR_FreeGame_settlement_hit2, LGR_Bar_in,
        LGR_Bar_out, LGR_Bar_countdown, LGR_Bar_reset, LGR_Potato_change, LGR_Potato_Y_hit, LGR_Potato_G_hit,
        LGR_Potato_R_hit1, LGR_Potato_R_hit2, LGR_Potato_FreeR_hit1, LGR_Potato_FreeR_hit2, LGR_Tomato_Free_Settlement,
        LGR_megawin);

}  // namespace gh::linguine_rosso
