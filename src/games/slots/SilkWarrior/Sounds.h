// The names of SilkWarrior's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::silk_warrior {

// This matches ShireOutlaw's list entry for entry: the TFI_ names are the same, the others differ
// only in their prefix. SoundsOf takes this type after the songs.
GH_ENUM(SilkWarrior_Sound, None, SilkWarrior_stop, SilkWarrior_start, TFI_reelroll, TFI_symbol_normal,
        SilkWarrior_scatter_1, SilkWarrior_scatter_2, SilkWarrior_scatter_3, TFI_symbol_wild, TFI_FreeGame_title,
        TFI_FreeGame_settlement, TFI_FreeGame_getfree, TFI_megawin, TFI_bonus, SilkWarrior_change,
        SilkWarrior_bonus_intro, SilkWarrior_freegame_start1, SilkWarrior_freegame_start2, SilkWarrior_freegame_end,
        SilkWarrior_wheel_end, SilkWarrior_wheel_loop, SilkWarrior_wheel_start, SilkWarrior_big_win,
        SilkWarrior_payout_1, SilkWarrior_payout_1_end, SilkWarrior_shoot);
// There is no None here, so the first entry is a real song.
GH_ENUM(SilkWarrior_Song, SilkWarrior_normalbgm, SilkWarrior_bonusbgm);

}  // namespace gh::silk_warrior
