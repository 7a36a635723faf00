// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::hoard_of_tolan {

// Values count up from 0, so 3 belongs to no song and a loop over the numbers would meet that gap.
GH_ENUM(HoardOfTolan_Song, HOT_bgm_freegame, HOT_bgm_normal, HOT_bgm_none, HOT_bgm_opening_2 = 4);
// A name without a number takes the previous value plus one: HOT_snd_card_switch is 11, after 10.
// A name inserted mid-list shifts those behind it up to the next written number.
GH_ENUM(HoardOfTolan_Sound, HOT_bgm_freegame_start, HOT_snd_opening_fire, HOT_snd_opening_woman_chuckle,
        HOT_snd_buy_indepgame, HOT_snd_chieftain_appear, HOT_snd_card_bingo_only = 6, HOT_snd_card_bingo_only_switch,
        HOT_snd_card_bingoEnd = 10, HOT_snd_card_switch, HOT_snd_freegame_end = 13, HOT_snd_freegame_start = 15,
        HOT_snd_freegame_again, HOT_snd_light_bolt_display, HOT_snd_prepare_scatter, HOT_snd_reel_stop = 20,
        HOT_snd_scatter_appear, HOT_snd_scatter_trriger, HOT_snd_nice, HOT_snd_excellent, HOT_snd_awesome,
        HOT_snd_lucky, HOT_snd_freeSpins);

}  // namespace gh::hoard_of_tolan
