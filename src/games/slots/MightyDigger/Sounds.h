// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::mighty_digger {

// Each spelling has to match its clip's name in content.json, odd ones included, so a song or
// sound is renamed in both places together.
GH_ENUM(MightyDigger_Song, MD_NormalGame_BGM, MD_FreeGame_BGM);
// Unlike the songs, the sounds open with None, an entry without the MD_ prefix of the clips, which
// can stand for no sound at all.
GH_ENUM(MightyDigger_Sound, None, MD_reelstop, MD_reelstart, MD_reelroll, MD_reel1, MD_reel2, MD_reel3, MD_reel4,
        MD_reel5, MD_symbol_normal, MD_symbol_scatter, MD_symbol_stopScatter, MD_symbol_stopWild,
        MD_FreeGame_settlement, MD_FreeGame_title, MD_SpinGame_title, MD_megawin, MD_gold, MD_minerAward1,
        MD_minerAward2, MD_minerDiceAward, MD_minerDice2Award, MD_minerDiceRollAward, MD_minerDiceTxtAward,
        MD_minerDiceWildAward, MD_minerRollAward, MD_minerAward_bouncing1, MD_minerAward_bouncing2, MD_minerFire);

}  // namespace gh::mighty_digger
