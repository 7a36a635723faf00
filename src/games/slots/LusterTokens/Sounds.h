// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::luster_tokens {

// Background tracks, kept apart from the one-shot clips: the shows start and stop these through
// PlaySong and StopSong, spelling out the enum's name.
GH_ENUM(LusterTokens_Song, LTU_normalBGM, LTU_FreeBGM, LTU_chipBGM);
// Shows.cpp pulls these names in unqualified with a using enum, so a new one without the LTU_
// prefix, say Suitcase, could clash with a symbol's name there.
GH_ENUM(LusterTokens_Sound, None, LTU_reelstop, LTU_reelstart, LTU_reelroll, LTU_symbol_chipstop_01,
        LTU_symbol_chipstop_02, LTU_symbol_chipstop_03, LTU_symbol_chipstop_04, LTU_symbol_chipstop_05,
        LTU_symbol_scatter_01, LTU_symbol_scatter_02, LTU_symbol_scatter_03, LTU_symbol_scatter_delay, LTU_Free_intro,
        LTU_Free_intro_man, LTU_normal_win, LTU_special_win, LTU_symbol_suitcase, LTU_chip_intro, LTU_chip_intro_man,
        LTU_chip_retrigger_intro, LTU_chip_retrigger_halo, LTU_chip_spin_intro, LTU_chip_spin_end, LTU_chip_getchip,
        LTU_chip_bluechip_upgrade, LTU_chip_greenchip_upgrade, LTU_chip_greenchip_upgrade_02, LTU_megawin);

}  // namespace gh::luster_tokens
