// The game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::stonegaze {

// Lists the game's music tracks and its sound effects as two separate enum types, so that code can
// tell one kind of clip from the other. The using declarations below let this namespace write the
// bare names. That puts both lists in one scope, so no name may stand in both, which the bgm and
// snd parts of the names ensure.
GH_ENUM(Stonegaze_Song, SG_bgm_bonus_reel, SG_bgm_normal_reel, SG_bgm_nospin);
GH_ENUM(Stonegaze_Sound, SG_snd_bonus_ending, SG_snd_bonus_opening_1, SG_snd_bonus_opening_2, SG_snd_bridge,
        SG_snd_change_bet_1, SG_snd_change_bet_1_1, SG_snd_change_bet_2, SG_snd_coin_end, SG_snd_coin_loop,
        SG_snd_payout_1, SG_snd_payout_1_end, SG_snd_payout_2, SG_snd_payout_2_end, SG_snd_prog_appear,
        SG_snd_prog_grand, SG_snd_prog_hit, SG_snd_prog_major, SG_snd_prog_mini, SG_snd_prog_minor, SG_snd_qs_click,
        SG_snd_qs_close, SG_snd_qs_open, SG_snd_reel_delay, SG_snd_reel_delay_2, SG_snd_reel_delay_3,
        SG_snd_reel_expand_1, SG_snd_reel_expand_1_1, SG_snd_reel_expand_2_1, SG_snd_reel_expand_2_2,
        SG_snd_reel_fast_1, SG_snd_reel_spin_1, SG_snd_reel_stop, SG_snd_scatter_appear_1, SG_snd_scatter_appear_2,
        SG_snd_scatter_appear_3, SG_snd_scatter_appear_4, SG_snd_scatter_appear_5, SG_snd_scatter_hit,
        SG_snd_symbol_hit, SG_snd_symbol_hit_2, SG_snd_ways_1, SG_snd_ways_2, SG_snd_welcome);

using enum Stonegaze_Song;
using enum Stonegaze_Sound;

}  // namespace gh::stonegaze
