// The names of ShireOutlaw's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::shire_outlaw {

// Each enumerator is spelled as its clip is named, so renaming one here alone parts it from its
// clip. The TFI_ names recur unchanged in SilkWarrior's list.
GH_ENUM(ShireOutlaw_Sound, None, ShireOutlaw_stop, ShireOutlaw_start, TFI_reelroll, TFI_symbol_normal,
        ShireOutlaw_scatter_1, ShireOutlaw_scatter_2, ShireOutlaw_scatter_3, TFI_symbol_wild, TFI_FreeGame_title,
        TFI_FreeGame_settlement, TFI_FreeGame_getfree, TFI_megawin, TFI_bonus, ShireOutlaw_change,
        ShireOutlaw_bonus_intro, ShireOutlaw_freegame_start1, ShireOutlaw_freegame_start2, ShireOutlaw_freegame_end,
        ShireOutlaw_wheel_end, ShireOutlaw_wheel_loop, ShireOutlaw_wheel_start, ShireOutlaw_big_win,
        ShireOutlaw_payout_1, ShireOutlaw_payout_1_end, ShireOutlaw_shoot);
// Unlike the sounds, the songs have no None to name silence.
GH_ENUM(ShireOutlaw_Song, ShireOutlaw_normalbgm, ShireOutlaw_bonusbgm);

}  // namespace gh::shire_outlaw
