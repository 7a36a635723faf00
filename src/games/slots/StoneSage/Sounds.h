// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::stone_sage {

// Unlike the sounds, the songs have no None entry, so the first value is already a real clip and a
// song variable cannot stand for silence.
GH_ENUM(StoneSage_Song, SS_bgm_Normal, SS_bgm_FreeGame, SS_bgm_Respin);
// None names no clip; the other entries must keep their exact spelling and mixed case to match the
// content.
GH_ENUM(StoneSage_Sound, None, SS_snd_coin_collect, SS_snd_coin_loop, SS_snd_coin_move, SS_snd_coin_pump, SS_snd_fire,
        SS_snd_FreeEnd, SS_snd_FreeStart, SS_snd_payout_1, SS_snd_payout_1_end, SS_snd_reel_spin_1,
        SS_snd_reel_spin_delay, SS_snd_reel_stop, SS_snd_respinAnimStart, SS_snd_respinAnimStart2, SS_snd_respinEnd,
        SS_snd_respinEndAnim, SS_snd_respin_out, SS_snd_respin_out2, SS_snd_respinPeachHit, SS_snd_respinPeachHit2,
        SS_snd_respinPeachHit3, SS_snd_respinStart, SS_snd_respinStart2, SS_snd_scatterhit, SS_snd_soldier_swipe,
        SS_snd_symbol_laugh, SS_snd_symbol_laugh2, SS_snd_symbol_soldier, SS_snd_symbolSmoke, SS_snd_up, SS_welcome);

}  // namespace gh::stone_sage
