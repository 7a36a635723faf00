// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::miser_frost_hoard {

// The enumerators double as clip names, so a new or renamed one has to agree with content.json.
GH_ENUM(MiserFrostHoard_Song, bgm_normal_reel, bgm_nospin, bgm_respin);
// The numbered payout clips and the big one have partners ending in _end. The coin loop must have
// stopped by the time the big win's celebration opens, which the sound test checks.
GH_ENUM(MiserFrostHoard_Sound, None, snd_ball_appear_1, snd_ball_appear_2, snd_ball_appear_3, snd_ball_appear_4,
        snd_ball_appear_5, snd_ball_count, snd_ball_hit, snd_coin_end, snd_coin_loop, snd_coin_pump, snd_high_bigwin,
        snd_payout_1, snd_payout_1_end, snd_payout_2, snd_payout_2_end, snd_payout_3, snd_payout_3_end, snd_payout_4,
        snd_payout_4_end, snd_payout_5, snd_payout_5_end, snd_payout_big, snd_payout_big_end, snd_qs_click,
        snd_qs_close, snd_qs_open, snd_reel_spin_1, snd_reel_stop_1, snd_respin_ending, snd_respin_hit_1,
        snd_respin_hit_2, snd_respin_opening_1, snd_respin_spin, snd_scatter_appear_1, snd_scatter_appear_2,
        snd_scatter_appear_3, snd_scatter_appear_4, snd_scatter_appear_5, snd_scatter_hit, snd_welcome);

}  // namespace gh::miser_frost_hoard
