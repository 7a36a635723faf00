// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(Corvane_Song, Corvane_MaxOddsBGM01, Corvane_MaxOddsBGM02, Corvane_MaxOddsBGM03);

// The calls of the twelve bet fields come first, in field order.
GH_ENUM(Corvane_Sound, None, Corvane_RedRapidora, Corvane_GreenRapidora, Corvane_YellowRapidora, Corvane_RedCorvane,
        Corvane_GreenCorvane, Corvane_YellowCorvane, Corvane_RedPorsche, Corvane_GreenPorsche, Corvane_YellowPorsche,
        Corvane_RedRomeo, Corvane_GreenRomeo, Corvane_YellowRomeo, Corvane_BetClick, Corvane_ReBetClick,
        Corvane_ButtonClick, Corvane_CancelBetClick, Corvane_LampRun = 20, Corvane_ShootLightStart,
        Corvane_ShootLightRun, Corvane_AllPrizes, Corvane_LightningBonus, Corvane_GetWin, Corvane_GetWinEnd,
        Corvane_BetBGM, Corvane_FlameDoubled);

}  // namespace gh
