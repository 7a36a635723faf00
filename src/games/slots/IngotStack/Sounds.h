// The names of IngotStack's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh::ingot_stack {

GH_ENUM(IngotStack_Song, NormalGame, BonusGame, IngotStackGame25, NormalGame_YouWin);
GH_ENUM(IngotStack_Sound, RollStart, RollStop, OtherBingo, ScatterHit, IngotStackHIt, IngotStackBingo, BonusGame_Into,
        BonusGame_Roll, BonusGame_Stop, BonusGame_OtherBingo, IngotStack9_Into, IngotStack9_Roll, IngotStack25_Into,
        IngotStack25_Light, IngotStackGameBingo, IngotStack25_End);

}  // namespace gh::ingot_stack
