// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(MightyNugget_Song, MightyNugget_MaxOddsBGM01, MightyNugget_MaxOddsBGM02, MightyNugget_MaxOddsBGM03);

// The calls of the twelve bet fields come first, in field order.
GH_ENUM(MightyNugget_Sound, None, MightyNugget_RedCrocodile, MightyNugget_GreenCrocodile, MightyNugget_YellowCrocodile,
        MightyNugget_RedElephant, MightyNugget_GreenElephant, MightyNugget_YellowElephant, MightyNugget_RedLion,
        MightyNugget_GreenLion, MightyNugget_YellowLion, MightyNugget_RedTiger, MightyNugget_GreenTiger,
        MightyNugget_YellowTiger, MightyNugget_BetClick, MightyNugget_ReBetClick, MightyNugget_ButtonClick,
        MightyNugget_CancelBetClick, MightyNugget_LampRun = 20, MightyNugget_ShootLightStart,
        MightyNugget_ShootLightRun, MightyNugget_AllPrizesStart = 24, MightyNugget_AllPrizesRun,
        MightyNugget_LightningBonus, MightyNugget_BetBGM, MightyNugget_FlameDoubled);

}  // namespace gh
