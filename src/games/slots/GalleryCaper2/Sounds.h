// The names of the game's clips, as content.json makes them. Song 3 and sound 1 share a name: one clip on each
// channel.
#pragma once

#include "base/Enum.h"

namespace gh::gallery_caper2 {

GH_ENUM(GalleryCaper2_Song, bgm_bonus, bgm_normal_reel, bgm_nospin, bgm_payout_2, bgm_respin);
GH_ENUM(GalleryCaper2_Sound, None, bgm_payout_2, snd_bigwin_hit, snd_bigwin_omen, snd_bonus_ending,
        snd_bonus_ending_nohit, snd_bonus_opening, snd_bundle_fall_1, snd_bundle_fall_end, snd_coin_end, snd_coin_loop,
        snd_coin_pump, snd_money_collect_1, snd_money_collect_2, snd_money_collect_3, snd_money_collect_4,
        snd_money_collect_5, snd_money_collect_6, snd_money_move, snd_no_throw, snd_payout_1, snd_payout_1_end,
        snd_payout_2_end, snd_reel_delay_1, snd_reel_fast_1, snd_reel_spin_1, snd_reel_stop, snd_respin_appear,
        snd_respin_ending, snd_respin_ending_2, snd_respin_hit, snd_respin_opening, snd_respin_reel_spin_1,
        snd_respin_reel_spin_2, snd_respin_reel_stop, snd_safe_appear, snd_scatter_appear_1, snd_scatter_appear_2,
        snd_scatter_appear_3, snd_scatter_appear_4, snd_scatter_appear_5, snd_scatter_hit, snd_thief_appear,
        snd_thief_appear_2, snd_thief_hit, snd_thief_hit_nobig, snd_thief_jump, snd_welcome);

}  // namespace gh::gallery_caper2
