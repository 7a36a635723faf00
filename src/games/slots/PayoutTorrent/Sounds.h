// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::payout_torrent {

// Songs are a type of their own, apart from the sounds below.
GH_ENUM(PayoutTorrent_Song, PTA_NormalGame, PTA_FreeGame);
// Each enumerator's spelling, down to its case and its TFI_ or PTA_ prefix, is the clip's name, so
// an entry is renamed only together with its clip in content.json.
GH_ENUM(PayoutTorrent_Sound, None, TFI_FreeGame_getfree, TFI_megawin, TFI_bonus, TFI_symbol_Scatter, TFI_symbol_wild,
        TFI_FreeGame_title, PTA_Ba, PTA_BigWinLoop, PTA_Bingo, PTA_BingoSCtoRe, PTA_Bomb, PTA_Bomb1, PTA_Bomb2,
        PTA_bonus_resultx3, PTA_BuyFree, PTA_Fire, PTA_FreeAppear_6PTA, PTA_FreeOut, PTA_Payout, PTA_payout_jackpotRe,
        PTA_reel_spin_ScatterTo, PTA_ReelStart, PTA_ReelStop, PTA_SCtoRe, PTA_SmallGameIn, PTA_SmallGameOut,
        PTA_special_intro_01, PTA_special_intro_02, PTA_ToPTAbgLight, PTA_wild_pumpbomb, PTA_electric);

}  // namespace gh::payout_torrent
