// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"
#include "games/slots/ring/RingGame.h"

namespace gh::abyss_hexer {

// The presentation plays bgm_extra for the orb feature and bgm_bonus from the free games' opening,
// and returns to bgm_normal_reel as either ends.
GH_ENUM(AbyssHexer_Song, bgm_normal_reel, bgm_bonus, bgm_extra);
// Shows.cpp brings these entries into its unnamed namespace with `using enum`, so they are written
// there without a qualifier. A new entry must therefore not share its name with a constant or
// function declared in that namespace, or the two would clash.
GH_ENUM(AbyssHexer_Sound, None, snd_bonus_ending_1, snd_bonus_opening_1, snd_bonus_opening_2, snd_coin_1, snd_coin_2,
        snd_coin_2_end, snd_coin_3, snd_coin_4, snd_extra_ending_1, snd_extra_ending_2, snd_extra_reel_spin,
        snd_extra_reel_stop, snd_multiple_move, snd_orb_appear_1, snd_orb_appear_2, snd_orb_count_1, snd_orb_count_2,
        snd_orb_count_3, snd_orb_count_4, snd_payout_1, snd_payout_1_end, snd_payout_2, snd_payout_2_end, snd_payout_3,
        snd_payout_3_end, snd_payout_4, snd_payout_4_end, snd_random_appear, snd_random_light, snd_random_orb,
        snd_random_reel, snd_reel_fast_1, snd_reel_spin_1, snd_reel_spin_delay_1, snd_reel_spin_delay_2, snd_reel_stop,
        snd_scatter_appear_1, snd_scatter_appear_2, snd_scatter_appear_3, snd_scatter_appear_4, snd_scatter_appear_5,
        snd_scatter_hit, snd_welcome, snd_witch, voc_reel_delay, voc_wonderful, TFI_reelstop, TFI_reelstart,
        TFI_reelroll, TFI_symbol_normal, TFI_symbol_Scatter, TFI_symbol_wild, TFI_FreeGame_title,
        TFI_FreeGame_settlement, TFI_FreeGame_getfree, TFI_megawin, TFI_bonus);

using ring::EffectMusic;

}  // namespace gh::abyss_hexer
