// The names of the game's clips, as content.json makes them.
#pragma once

#include "base/Enum.h"

namespace gh {

GH_ENUM(Motrix3D_Song, Motrix3D_BetBGM, Motrix3D_MaxOddsBGM01, Motrix3D_MaxOddsBGM02, Motrix3D_MaxOddsBGM03,
        Motrix3D_MaxOddsBGM04, Motrix3D_MaxOddsBGM05, Motrix3D_MaxOddsBGM06, Motrix3D_MaxOddsBGM07,
        Motrix3D_MaxOddsBGM08, Motrix3D_SpecialAwardBGM01, Motrix3D_SpecialAwardBGM02, Motrix3D_SpecialAwardBGM03,
        Motrix3D_SpecialAwardBGM04, Motrix3D_SpecialAwardBGM05, Motrix3D_SpecialAwardBGM06, Motrix3D_SpecialAwardBGM07,
        Motrix3D_SpecialAwardBGM08, Motrix3D_SpecialAwardBGM09);

// The calls of the twelve bet fields come first, in field order.
GH_ENUM(Motrix3D_Sound, None, Motrix3D_RedBenz, Motrix3D_GreenBenz, Motrix3D_YellowBnez, Motrix3D_RedMotrix,
        Motrix3D_GreenMotrix, Motrix3D_YellowMotrix, Motrix3D_RedAudi, Motrix3D_GreenAudi, Motrix3D_YellowAudi,
        Motrix3D_RedVolkswagen, Motrix3D_GreenVolkswagen, Motrix3D_YellowVolkswagen, Motrix3D_BetClick,
        Motrix3D_ReBetClick, Motrix3D_ButtonClick, Motrix3D_CancelBetClick, Motrix3D_TimeOver, Motrix3D_TimeIn5,
        Motrix3D_TimeOut5, Motrix3D_LampRun, Motrix3D_MaxOddsStart, Motrix3D_ShootLightStart, Motrix3D_ShootLightRun,
        Motrix3D_AllPrizesChange, Motrix3D_AllPrizesRun, Motrix3D_SuperBonusRun);

}  // namespace gh
