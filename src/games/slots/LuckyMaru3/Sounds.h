// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::lucky_maru3 {

// Two separate enums list the clips, one for the songs and one for the sound effects. The entries
// carry the clips' own names, so a clip renamed in content.json needs the same change here.
GH_ENUM(LuckyMaru3_Song, LMU_bgm_opening, LMU_bgm_freegame, LMU_bgm_normal, LMU_bgm_none);
GH_ENUM(LuckyMaru3_Sound, LMU_snd_awesome, LMU_snd_buy_indepgame, LMU_snd_card_bingo_only,
        LMU_snd_card_bingo_only_switch, LMU_snd_card_bingoEnd, LMU_snd_card_switch, LMU_snd_cat_appear,
        LMU_snd_click_buypanel, LMU_snd_excellent, LMU_snd_freegame_end, LMU_snd_freegame_start, LMU_snd_freespins,
        LMU_snd_light_bolt_display, LMU_snd_lucky, LMU_snd_nice, LMU_snd_prepare_scatter, LMU_snd_reel_stop,
        LMU_snd_scatter_appear, LMU_snd_scatter_trriger);

}  // namespace gh::lucky_maru3
