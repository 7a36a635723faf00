// Strongroom's songs and sounds; the names are those of its clips.
#pragma once

#include "base/Enum.h"

namespace gh::strongroom {

GH_ENUM(Strongroom_Song, BonusGame, NormalGame, NormalGame_YouWin, BuyGame);
GH_ENUM(Strongroom_Sound, RollStart, RollStop, OtherBingo, BonusGame_Start, BonusGame_End, WildHit, ChangWild, Wildx2,
        WheelSpin, BonusAward, BuyGameButton, IntoBonusGame, OutBonusGame, WheelStart, WheelStop, Strongroom, Bar,
        Seven, IntoBuyGame);

}  // namespace gh::strongroom
