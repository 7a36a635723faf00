// SkyFalcon's songs and sounds; the names are those of its clips.
#pragma once

#include "base/Enum.h"

namespace gh::sky_falcon {

GH_ENUM(SkyFalcon_Song, BonusGame, NormalGame, NormalGame_YouWin);
GH_ENUM(SkyFalcon_Sound, RollStart, RollStop, OtherBingo_1, OtherBingo_2, BonusGame_Start, BonusGame_AirP, AirBomb_1,
        AirBomb_2, AirBomb_3, AirBomb_4, BonusGame_End, BonusBotton, Helicopter, Drone, Missile, Logo, Helmet, Scatter,
        Wild);

}  // namespace gh::sky_falcon
