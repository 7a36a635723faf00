// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::bamboo_cub {

GH_ENUM(BambooCub_Song, BC_NormalGameBGM, BC_FreeGameBGM, BC_SmallGameBGM, BC_MegaWin);
GH_ENUM(BambooCub_Sound, None, BC_ReelStart, BC_ReelStop, BC_Blessing, BC_FreeGameTitle, BC_CoinJPWin, BC_NormalSymbol,
        BC_TaiChiHit, BC_BambooCubHit, BC_Jp01, BC_Jp02, BC_Jp03, BC_Jp04, BC_Jp05, BC_Jp06, BC_Jp07, BC_Jp08, BC_Jp09,
        BC_Axis, BC_Bamboo, BC_BambooCubGolden, BC_SWin, BC_Treasure, BC_TreasureHit);

}  // namespace gh::bamboo_cub
