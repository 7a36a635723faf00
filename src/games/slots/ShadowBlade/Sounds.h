// The names of ShadowBlade's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::shadow_blade {

// A played clip is matched by its enumerator's spelling, as the opening's test does with a tag's
// name, so rename the two together.
GH_ENUM(ShadowBlade_Song, ShadowBlade_NormalBGM, ShadowBlade_FreeGameBGM, ShadowBlade_Settle, ShadowBlade_OpBGM,
        ShadowBlade_snd_payout);
// ShadowBlade_snd_payout stands in both lists, which compiles because each enum keeps its own
// scope. Name the enum, or bring in just one with using enum: the celebration's test asks after
// this one, not the song.
GH_ENUM(ShadowBlade_Sound, None, ShadowBlade_Bingo, ShadowBlade_FGSE, ShadowBlade_FGTrans, ShadowBlade_FinalWild,
        ShadowBlade_HitTarget01, ShadowBlade_HitTarget02, ShadowBlade_HitTarget03, ShadowBlade_Hurt01,
        ShadowBlade_Hurt02, ShadowBlade_HurtVoice, ShadowBlade_Kunoichi, ShadowBlade_ShadowBladeVoice01,
        ShadowBlade_ShadowBladeVoice02, ShadowBlade_OpSE, ShadowBlade_reel_spin_delay, ShadowBlade_reel_stop,
        ShadowBlade_scatter_appear_1, ShadowBlade_scatter_appear_2, ShadowBlade_scatter_appear_3,
        ShadowBlade_scatter_appear_4, ShadowBlade_scatter_appear_5, ShadowBlade_scatter_hit, ShadowBlade_WeaponShow,
        ShadowBlade_WildTrans, ShadowBlade_snd_reel_spin_1, ShadowBlade_snd_reel_fast_1, ShadowBlade_snd_payout_end,
        ShadowBlade_snd_payout);

}  // namespace gh::shadow_blade
