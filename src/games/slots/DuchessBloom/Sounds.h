// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"
#include "games/slots/ring/RingGame.h"

namespace gh::duchess_bloom {

// The clip names form two enumerations, one of songs and one of sounds, so code names a clip by
// its enumerator rather than by a loose string. bgm_bonus_payout and bgm_yellow_payout stand in
// both lists, so the enumeration's name has to tell which one is meant.
GH_ENUM(DuchessBloom_Song, bgm_bonus, bgm_bonus_payout, bgm_normal_reel, bgm_respin, bgm_yellow_payout);
// None comes first and is found only here; the songs have no such entry.
GH_ENUM(DuchessBloom_Sound, None, snd_bigwin, snd_bonus_ending_1, snd_bonus_opening_1, snd_bonus_retrigger,
        snd_mid_hit_a2, snd_mid_hit_b2, snd_mid_hit_c2, snd_omen_appear, snd_omen_random, snd_payout_1,
        snd_payout_1_end, snd_payout_2, snd_payout_2_end, snd_payout_3, snd_payout_4, snd_payout_5, snd_payout_6,
        snd_reel_delay, snd_reel_fast_1, snd_reel_spin_1, snd_reel_spin_2, snd_reel_spin_3, snd_reel_stop,
        snd_respin_ending, snd_respin_hit, snd_respin_hit_2, snd_rose_appear_1, snd_rose_appear_2, snd_rose_appear_3,
        snd_rose_appear_4, snd_rose_appear_5, snd_rose_hit_1, snd_rose_hit_2, snd_scatter_appear_1,
        snd_scatter_appear_2, snd_scatter_appear_3, snd_scatter_appear_4, snd_scatter_appear_5, snd_scatter_hit,
        snd_welcome, snd_yellow_change, snd_yellow_hit, snd_yellow_payout_end, snd_yellow_popup_1, snd_yellow_popup_2,
        snd_yellow_popup_3, snd_yellow_popup_4, bgm_bonus_payout, bgm_yellow_payout);

using ring::EffectMusic;

}  // namespace gh::duchess_bloom
