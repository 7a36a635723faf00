// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::frontier_gulch_multi_path {

// Splits the game's clip names into two enums, one for songs and one for the other sounds.
GH_ENUM(FrontierGulchMultiPath_Song, FGMP_bgm_normal, FGMP_bgm_freegame);
// Spellings such as FGMP_feergame_end have to match content.json, so a name changed only here no
// longer fits its clip. None stands first, an entry the song list lacks.
GH_ENUM(FrontierGulchMultiPath_Sound, None, FGMP_bingo, FGMP_buyfreegame, FGMP_buyfreegame2, FGMP_feergame_end,
        FGMP_feergame_start, FGMP_ReelStop, FGMP_ReelStart, FGMP_longbingo_Start, FGMP_longbingo, FGMP_longbingo_end,
        FGMP_stop, TFI_reelroll, TFI_bonus, TFI_FreeGame_getfree, FGMP_scatter, FGMP_mscatter, FGMP_wild, FGMP_freegame,
        FGMP_freegame2, FGMP_freegame3, FGMP_freegameout, FGMP_bigwin, FGMP_bingo_Gun, FGMP_bingo_payout_1,
        FGMP_bingo_payout_1_end, FGMP_bingoCH, FGMP_gun1, FGMP_gun2, FGMP_gun3, FGMP_gun4);

}  // namespace gh::frontier_gulch_multi_path
