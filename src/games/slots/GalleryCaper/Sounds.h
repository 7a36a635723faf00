// The names of GalleryCaper's songs and sounds, as content.json makes them. Their order is the arithmetic of the cues:
// a pay sound is 14 + 2 x level and its end one more, a ruby count 4 + level, a ruby voice 39 + level, a scatter's
// landing 29 + the count, and a free game's song its level - 3.
#pragma once

#include "base/Enum.h"

namespace gh::gallery_caper {

GH_ENUM(GalleryCaper_Song, bgm_bonus, bgm_mega, bgm_ultra, bgm_normal_reel, bgm_bigwin);
GH_ENUM(GalleryCaper_Sound, snd_bark_1, snd_bonus_ending_1, snd_bonus_opening_1, snd_coin, snd_diamond_appear,
        snd_diamond_count_1, snd_diamond_count_2, snd_diamond_count_3, snd_diamond_count_4, snd_diamond_hit,
        snd_mega_ending_1, snd_mega_opening_1, snd_mega_retriggered, snd_multiple, snd_omen, snd_omen_2, snd_payout_1,
        snd_payout_1_end, snd_payout_2, snd_payout_2_end, snd_payout_3, snd_payout_3_end, snd_payout_4,
        snd_payout_4_end, snd_random_bigwin, snd_reel_fast_1, snd_reel_spin_1, snd_reel_spin_3, snd_reel_stop,
        snd_reel_thief, snd_scatter_appear_1, snd_scatter_appear_2, snd_scatter_appear_3, snd_scatter_appear_4,
        snd_scatter_appear_5, snd_scatter_hit, snd_ultra_ending_1, snd_ultra_opening_1, snd_ultra_retriggered,
        snd_welcome, voc_diamond, voc_diamond_1, voc_diamond_2, voc_diamond_3);

}  // namespace gh::gallery_caper
